#include "platform/canvas/sprite.h"

#include "platform/render/texture.h"

namespace qv {

glm::vec2 Sprite::uvAt(glm::vec2 f) const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return f;
    float w = static_cast<float>(texture->width());
    float h = static_cast<float>(texture->height());
    // Texture rows run top down, so the sprite's bottom edge has the larger v.
    return {(rect.x + f.x * rect.z) / w, (rect.y + (1 - f.y) * rect.w) / h};
}

std::shared_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<Texture> texture, glm::vec4 border) {
    auto s = std::make_shared<Sprite>();
    if (texture) {
        s->rect = {0, 0, texture->width(), texture->height()};
        s->name = texture->name;
    }
    s->texture = std::move(texture);
    s->border = border;
    return s;
}

}  // namespace qv
