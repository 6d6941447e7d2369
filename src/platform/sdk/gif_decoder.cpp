#include "platform/sdk/gif_decoder.h"

#include <stb_image.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

namespace qv::sdk {
namespace {

constexpr std::size_t kMaxPixelBytes = 64u << 20;

bool hasGifSignature(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 13) return false;  // signature and logical screen descriptor
    const std::string_view head(reinterpret_cast<const char*>(bytes.data()), 6);
    return head == "GIF87a" || head == "GIF89a";
}

// What the block structure says before any pixel is decoded.
struct GifLayout {
    int frames = 0;
    int loop = -1;  // the NETSCAPE2.0 repeat count; -1 without it
};

// Walks the blocks from the screen descriptor to the trailer. None when a
// block is cut short, unknown, or the trailer never comes: the decoder would
// otherwise stop quietly on a cut file and hand back the frames it got.
std::optional<GifLayout> layoutOf(std::span<const std::uint8_t> bytes) {
    std::size_t at = 13;
    const auto colourTable = [&](std::uint8_t packed) {
        if (packed & 0x80) at += 3u << ((packed & 7) + 1);
    };
    // Sub-blocks (a size byte, then that many bytes) up to the empty one.
    const auto skipSubBlocks = [&]() -> bool {
        while (at < bytes.size() && bytes[at] != 0) at += 1u + bytes[at];
        return at++ < bytes.size();
    };
    colourTable(bytes[10]);
    GifLayout layout;
    while (at < bytes.size()) {
        const std::uint8_t block = bytes[at++];
        if (block == 0x3B) return layout;
        if (block == 0x2C) {  // an image: descriptor, colours, code size, data
            if (at + 10 > bytes.size()) return std::nullopt;
            ++layout.frames;
            colourTable(bytes[at + 8]);
            at += 10;
            if (!skipSubBlocks()) return std::nullopt;
        } else if (block == 0x21) {  // an extension: label, then sub-blocks
            if (at + 1 >= bytes.size()) return std::nullopt;
            static constexpr std::string_view kLoopTag = "NETSCAPE2.0";
            const std::size_t data = at + 1;
            if (bytes[at] == 0xFF && data + 17 <= bytes.size() && bytes[data] == 11 &&
                std::equal(kLoopTag.begin(), kLoopTag.end(), bytes.begin() + data + 1) &&
                bytes[data + 12] == 3 && bytes[data + 13] == 1)
                layout.loop = bytes[data + 14] | (bytes[data + 15] << 8);
            at = data;
            if (!skipSubBlocks()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

GifFrames decodeGif(std::span<const std::uint8_t> bytes) {
    GifFrames out;
    if (!hasGifSignature(bytes) || bytes.size() > std::numeric_limits<int>::max()) return out;
    const auto layout = layoutOf(bytes);
    if (!layout || layout->frames == 0) return out;
    // Refuse before decoding: every frame is decoded at the full screen size,
    // so a small file of many tiny frames on a large screen would otherwise
    // take gigabytes.
    const std::size_t screenW = bytes[6] | (bytes[7] << 8);
    const std::size_t screenH = bytes[8] | (bytes[9] << 8);
    if (screenW == 0 || screenH == 0 ||
        screenW * screenH * 4 * static_cast<std::size_t>(layout->frames) > kMaxPixelBytes)
        return out;
    int* delays = nullptr;
    int w = 0, h = 0, count = 0, channels = 0;
    stbi_uc* data = stbi_load_gif_from_memory(bytes.data(), static_cast<int>(bytes.size()), &delays,
                                              &w, &h, &count, &channels, 4);
    if (!data || w <= 0 || h <= 0 || count <= 0 ||
        static_cast<std::size_t>(w) * h * 4 * count > kMaxPixelBytes) {
        stbi_image_free(data);
        stbi_image_free(delays);
        return out;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(w) * h * 4;
    out.width = w;
    out.height = h;
    out.loop = layout->loop;
    for (int i = 0; i < count; ++i) {
        const stbi_uc* frame = data + frameBytes * i;
        out.frames.emplace_back(frame, frame + frameBytes);
        // A delay of 0 or 1 hundredth plays at 10 fps, as browsers do.
        const int delay = delays ? delays[i] : 100;
        out.delaysMs.push_back(delay < 20 ? 100 : delay);
    }
    stbi_image_free(data);
    stbi_image_free(delays);
    return out;
}

}  // namespace qv::sdk
