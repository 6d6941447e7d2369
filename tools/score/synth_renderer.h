#pragma once
// Plays a sequenced score through a General MIDI sound font and records the
// result: each track on its own channel, events placed to the sample.

#include <string>

#include "score/pcm.h"
#include "score/score.h"
#include "score/sequence.h"

namespace qv::score {

// Renders the whole song plus `tailSeconds` of ring-out. Throws ScoreError
// when the sound font cannot be loaded.
StereoPcm renderSequence(const Score& score, const Sequence& sequence, const std::string& soundFont,
                         double tailSeconds);

}  // namespace qv::score
