#include "gif_writer.h"

#include <algorithm>

namespace qv::serve {
namespace {

constexpr int kMinCodeSize = 7;            // 128 colours
constexpr int kClear = 1 << kMinCodeSize;  // 128
constexpr int kEnd = kClear + 1;           // 129
constexpr int kRun = kClear - 2;           // pixels between clear codes: width stays 8 bits

void put16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// The image data: 8-bit codes cut into sub-blocks of at most 255 bytes.
void putImageData(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> codes;
    codes.reserve(pixels.size() + pixels.size() / kRun + 2);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i % kRun == 0) codes.push_back(kClear);
        codes.push_back(static_cast<std::uint8_t>(pixels[i] & 0x7F));
    }
    codes.push_back(kEnd);
    out.push_back(kMinCodeSize);
    for (std::size_t at = 0; at < codes.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, codes.size() - at);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), codes.begin() + static_cast<std::ptrdiff_t>(at),
                   codes.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    out.push_back(0);
}

}  // namespace

std::vector<std::uint8_t> encodeGif(const GifPicture& p) {
    std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    put16(out, p.width);
    put16(out, p.height);
    out.push_back(0xF6);  // global colour table of 2^(6+1) = 128 entries, 7-bit colour
    out.push_back(0);     // background colour
    out.push_back(0);     // square pixels
    for (std::uint32_t c : p.palette) {
        out.push_back(static_cast<std::uint8_t>(c >> 16));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
        out.push_back(static_cast<std::uint8_t>(c));
    }
    // Repeat count.
    const std::uint8_t loop[] = {0x21, 0xFF, 11,  'N', 'E', 'T', 'S', 'C',
                                 'A',  'P',  'E', '2', '.', '0', 3,   1};
    out.insert(out.end(), std::begin(loop), std::end(loop));
    put16(out, p.loop);
    out.push_back(0);
    for (const auto& frame : p.frames) {
        const std::uint8_t control[] = {0x21, 0xF9, 4, 0x04};  // keep the frame under the next
        out.insert(out.end(), std::begin(control), std::end(control));
        put16(out, p.delayCs);
        out.push_back(0);  // no transparent colour
        out.push_back(0);
        out.push_back(0x2C);  // image descriptor: the whole screen
        put16(out, 0);
        put16(out, 0);
        put16(out, p.width);
        put16(out, p.height);
        out.push_back(0);  // the global colour table, not interlaced
        putImageData(out, frame);
    }
    out.push_back(0x3B);
    return out;
}

}  // namespace qv::serve
