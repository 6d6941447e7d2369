/*
 * Looks up material properties by name and converts between stored types where that makes sense. A
 * missing name or a type that does not convert gives the caller's fallback, or null for textures,
 * without any log.
 */
#include "platform/render/material.h"

namespace qv {

// A vector yields its x; a Color is not converted and gives the fallback.
float Material::getFloat(const std::string& name, float fallback) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* v = std::get_if<glm::vec4>(&it->second)) return v->x;
    return fallback;
}

glm::vec4 Material::getVector(const std::string& name, const glm::vec4& fallback) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) return fallback;
    if (auto* v = std::get_if<glm::vec4>(&it->second)) return *v;
    if (auto* c = std::get_if<Color>(&it->second)) return c->vec4();
    // A float fills all four components: 0.5 becomes (0.5, 0.5, 0.5, 0.5).
    if (auto* f = std::get_if<float>(&it->second)) return glm::vec4(*f);
    return fallback;
}

// Accepts a vector as a colour, but a float gives the fallback.
Color Material::getColor(const std::string& name, const Color& fallback) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) return fallback;
    if (auto* c = std::get_if<Color>(&it->second)) return *c;
    if (auto* v = std::get_if<glm::vec4>(&it->second)) return Color(*v);
    return fallback;
}

std::shared_ptr<Texture> Material::getTexture(const std::string& name) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) return nullptr;
    // Shares ownership, so the texture outlives its removal from the material.
    if (auto* t = std::get_if<std::shared_ptr<Texture>>(&it->second)) return *t;
    return nullptr;
}

}  // namespace qv
