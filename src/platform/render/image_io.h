#pragma once
// Image files: PNG and JPEG (and GIF's first frame) in, PNG out.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/render/image.h"

namespace qv {

// RGBA pixels of an image file or of its bytes in memory; none when unreadable.
std::optional<Image> loadImage(const std::string& path);
std::optional<Image> decodeImage(std::span<const std::uint8_t> bytes);

// Resampled to width x height (a box-like filter when shrinking).
Image resizeImage(const Image& image, int width, int height);
bool writePng(const std::string& path, const Image& image);

}  // namespace qv
