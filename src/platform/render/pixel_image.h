#pragma once
// Pixels on the CPU: RGBA, 4 bytes a pixel, top row first.

#include <cstdint>
#include <vector>

namespace qv {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace qv
