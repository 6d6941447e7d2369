/*
 * Registers a light with its world's Renderer while it is enabled.
 */
#include "platform/render/light.h"

#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace qv {

void Light::onEnable() {
    world().service<Renderer>().addLight(*this);
}

void Light::onDisable() {
    // The world may no longer have a renderer, so a missing one is skipped.
    if (auto* renderer = world().findService<Renderer>()) renderer->removeLight(*this);
}

// Copies the settings but not the registration, which happens in the copy's own onEnable().
std::unique_ptr<Component> Light::clone() const {
    auto copy = std::make_unique<Light>();
    copy->color = color;
    copy->intensity = intensity;
    copy->ambient = ambient;
    return copy;
}

}  // namespace qv
