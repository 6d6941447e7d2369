#pragma once
// Image files: PNG and JPEG (and GIF's first frame) in, PNG out.

#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/pixel_image.h"

namespace qv {

// Most pixels of a picture that is decoded without a limit of its own: a
// 16384 x 16384 picture (1 GiB of RGBA) is refused, 8192 x 8192 is not.
inline constexpr std::int64_t kMaxImagePixels = 8192 * 8192;

// RGBA pixels of an image file or of its bytes in memory; none when unreadable.
// A picture of more than maxPixels is refused from its header, before its
// pixels are decoded (logged with its size).
std::optional<PixelImage> loadImage(const std::string& path);
std::optional<PixelImage> decodeImage(std::span<const std::uint8_t> bytes,
                                      std::int64_t maxPixels = kMaxImagePixels);
// decodeImage on a thread of its own, so that a large picture costs no
// frame; where no thread can be had, it decodes here.
std::future<std::optional<PixelImage>> decodeImageAsync(std::vector<std::uint8_t> bytes,
                                                        std::int64_t maxPixels);

// Resampled to width x height (a box-like filter when shrinking).
PixelImage resizeImage(const PixelImage& image, int width, int height);
bool writePng(const std::string& path, const PixelImage& image);

}  // namespace qv
