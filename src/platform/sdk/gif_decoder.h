#pragma once
// Animated GIFs in, RGBA frames out. Bytes that are not a whole, readable GIF
// give no frames (never a partial picture).

#include <cstdint>
#include <span>
#include <vector>

namespace qv::sdk {

struct GifFrames {
    int width = 0;   // pixels
    int height = 0;  // pixels
    // How often the animation repeats after its first showing: 0 is forever
    // (the GIF's own loop extension), -1 when the GIF has none (play once).
    int loop = -1;
    // Each frame whole, RGBA, top row first, width * height * 4 bytes.
    std::vector<std::vector<std::uint8_t>> frames;
    std::vector<int> delaysMs;  // per frame
};

// The decoded animation; empty frames when the bytes are not a GIF, are cut
// short or would decode to more than 64 MiB of pixels.
GifFrames decodeGif(std::span<const std::uint8_t> bytes);

}  // namespace qv::sdk
