#pragma once
// Textures from image files, and small generated ones every scene can use.

#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace qv {

// An RGBA texture of a PNG or JPEG file; none (and a warning) when unreadable.
std::shared_ptr<Texture> loadTexture(const std::string& path);

// Shared generated textures: plain white, and a soft round glow (white, alpha
// falling off from the centre) for additive halos and particles.
std::shared_ptr<Texture> whiteTexture();
std::shared_ptr<Texture> glowTexture();

}  // namespace qv
