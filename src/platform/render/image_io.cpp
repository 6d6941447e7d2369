/*
 * Reads, resizes and writes pictures through the stb libraries, as tightly packed 8-bit RGBA
 * throughout. Both readers check the size in the header before decoding, then hand stb's buffer to
 * fromStb(), which copies and frees it. The asynchronous variant runs the same in-memory decoder
 * on another thread.
 */
#include "platform/render/image_io.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <cstring>
#include <limits>
#include <memory>
#include <system_error>

#include "platform/base/log.h"

namespace qv {
namespace {

// Takes ownership of data; null, stb's sign of failure, becomes an empty optional.
std::optional<PixelImage> fromStb(stbi_uc* data, int w, int h) {
    if (!data) return std::nullopt;
    PixelImage image;
    image.width = w;
    image.height = h;
    // Four bytes per pixel, so 3 x 2 pixels copy 24 bytes.
    image.pixels.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return image;
}

// The picture's header gives a size within the limit.
bool fitsLimit(int w, int h, std::int64_t maxPixels, std::string_view what) {
    // Multiplied in 64 bits: 65536 x 65536 would overflow an int and could slip under the limit.
    if (static_cast<std::int64_t>(w) * h <= maxPixels) return true;
    log::warn("render: {} refused: {} x {} pixels, more than the {} allowed", what, w, h,
              maxPixels);
    return false;
}

}  // namespace

std::optional<PixelImage> loadImage(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // An unreadable header is not rejected here: stbi_load then fails as well, and the warning
    // below gives its reason.
    if (stbi_info(path.c_str(), &w, &h, &channels) &&
        !fitsLimit(w, h, kMaxImagePixels, "image " + path))
        return std::nullopt;
    // The final 4 makes stb convert to RGBA; channels still receives the file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    auto image = fromStb(data, w, h);
    if (!image) log::warn("render: cannot read image {}: {}", path, stbi_failure_reason());
    return image;
}

std::optional<PixelImage> decodeImage(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
    // stb takes the length as an int, so longer input would be cut or turn negative.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    int w = 0, h = 0, channels = 0;
    // Undecodable bytes give none without a log entry, unlike loadImage().
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels))
        return std::nullopt;
    if (!fitsLimit(w, h, maxPixels, "a picture")) return std::nullopt;
    stbi_uc* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    return fromStb(data, w, h);
}

std::future<std::optional<PixelImage>> decodeImageAsync(std::vector<std::uint8_t> bytes,
                                                        std::int64_t maxPixels) {
    // Shared, so that the bytes are still here when no thread can be had.
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    // Captures the shared pointer by value, so the bytes live until the decoding ends, even if the
    // caller has moved on.
    auto decode = [shared, maxPixels] { return decodeImage(*shared, maxPixels); };
    try {
        // Destroying the returned future waits for the decoding to finish, so keep it until the
        // result is wanted.
        return std::async(std::launch::async, decode);
    } catch (const std::system_error&) {
        // The result is already set, so callers use this future just like a threaded one.
        std::promise<std::optional<PixelImage>> now;
        now.set_value(decode());
        return now.get_future();
    }
}

PixelImage resizeImage(const PixelImage& image, int width, int height) {
    if (image.width == width && image.height == height) return image;
    PixelImage out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    // A stride of 0 tells stb that rows are tightly packed.
    stbir_resize_uint8(image.pixels.data(), image.width, image.height, 0, out.pixels.data(), width,
                       height, 0, 4);
    return out;
}

bool writePng(const std::string& path, const PixelImage& image) {
    // No pixels means failure, reported by the return value alone.
    if (image.pixels.empty()) return false;
    bool ok = stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(),
                             image.width * 4) != 0;
    if (!ok) log::warn("render: cannot write {}", path);
    return ok;
}

}  // namespace qv
