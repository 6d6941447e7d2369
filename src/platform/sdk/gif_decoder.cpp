#include "platform/sdk/gif_decoder.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace qv::sdk {
namespace {

constexpr std::size_t kMaxPixelBytes = 64u << 20;

bool hasGifSignature(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 13) return false;  // signature and logical screen descriptor
    const std::string_view head(reinterpret_cast<const char*>(bytes.data()), 6);
    return head == "GIF87a" || head == "GIF89a";
}

// The repeat count of the NETSCAPE2.0 application extension; -1 without it.
int loopCountOf(std::span<const std::uint8_t> bytes) {
    static constexpr std::string_view kTag = "NETSCAPE2.0";
    const auto* begin = bytes.data();
    const auto* end = begin + bytes.size();
    const auto* at = std::search(begin, end, kTag.begin(), kTag.end());
    // Tag, then a sub-block of 3 bytes: 1, repeat count (little-endian).
    if (end - at < static_cast<std::ptrdiff_t>(kTag.size() + 4)) return -1;
    const auto* block = at + kTag.size();
    if (block[0] != 3 || block[1] != 1) return -1;
    return block[2] | (block[3] << 8);
}

// The GIF's trailer must be there: stb stops quietly on a cut file and would
// hand back the frames it got so far.
bool endsWithTrailer(std::span<const std::uint8_t> bytes) {
    return !bytes.empty() && bytes.back() == 0x3B;
}

}  // namespace

GifFrames decodeGif(std::span<const std::uint8_t> bytes) {
    GifFrames out;
    if (!hasGifSignature(bytes) || !endsWithTrailer(bytes)) return out;
    // Refuse before decoding a picture whose frames cannot fit.
    const int screenW = bytes[6] | (bytes[7] << 8);
    const int screenH = bytes[8] | (bytes[9] << 8);
    if (screenW <= 0 || screenH <= 0 ||
        static_cast<std::size_t>(screenW) * screenH * 4 > kMaxPixelBytes)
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
    out.loop = loopCountOf(bytes);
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
