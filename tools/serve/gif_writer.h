#pragma once
// A small animated-GIF writer for the server's promotion pictures: up to 128
// colours, every frame whole, written with LZW codes that never grow past
// 8 bits (a clear code every 126 pixels), which any decoder reads.

#include <array>
#include <cstdint>
#include <vector>

namespace qv::serve {

struct GifPicture {
    int width = 0;
    int height = 0;
    std::array<std::uint32_t, 128> palette{};       // 0xRRGGBB
    std::vector<std::vector<std::uint8_t>> frames;  // palette indices, top row first
    int delayCs = 10;                               // hundredths of a second a frame
    int loop = 0;                                   // 0: forever
};

std::vector<std::uint8_t> encodeGif(const GifPicture& picture);

}  // namespace qv::serve
