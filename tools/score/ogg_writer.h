#pragma once
// Writes songs to files through FFmpeg's encoders and muxers.

#include <string>

#include "score/pcm.h"

namespace qv::score {

// Writes `pcm` to `path` (through a temporary file renamed into place) at
// Vorbis quality `quality` (0..10; 5 is about 160 kbit/s). Throws ScoreError.
void writeOggVorbis(const StereoPcm& pcm, const std::string& path, double quality = 5.0);

// Writes 32-bit float WAV, for looking at and listening to a render.
void writeWave(const StereoPcm& pcm, const std::string& path);

}  // namespace qv::score
