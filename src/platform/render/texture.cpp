/*
 * Creates and resizes textures, raising each side to at least 1 so that a zero or negative size
 * still gives a valid texture.
 */
#include "platform/render/texture.h"

#include <algorithm>

namespace qv {

Texture::Texture(int width, int height, PixelFormat format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format) {
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * bytesPerPixel(), 0);
}

std::shared_ptr<Texture> Texture::renderTarget(int width, int height) {
    // Starting at 1 by 1 avoids allocating a full-size buffer that a render target would discard.
    auto texture = std::make_shared<Texture>(1, 1);
    texture->renderTarget_ = true;
    texture->pixels_.clear();
    texture->width_ = std::max(width, 1);
    texture->height_ = std::max(height, 1);
    return texture;
}

void Texture::resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // Old pixels are zeroed, not scaled.
    if (!renderTarget_)
        pixels_.assign(static_cast<std::size_t>(width_) * height_ * bytesPerPixel(), 0);
    touch();
}

}  // namespace qv
