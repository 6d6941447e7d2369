#pragma once
// Image files: PNG and JPEG (and GIF's first frame) in, PNG out.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/render/pixel_image.h"

namespace qv {

// RGBA pixels of an image file or of its bytes in memory; none when unreadable.
std::optional<PixelImage> loadImage(const std::string& path);
std::optional<PixelImage> decodeImage(std::span<const std::uint8_t> bytes);

// Resampled to width x height (a box-like filter when shrinking).
PixelImage resizeImage(const PixelImage& image, int width, int height);
bool writePng(const std::string& path, const PixelImage& image);

}  // namespace qv
