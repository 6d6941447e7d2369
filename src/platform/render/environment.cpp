/*
 * Ties an environment's enabled state to the renderer of its world: enabling registers it, and
 * disabling removes it if a renderer service is still found.
 */
#include "platform/render/environment.h"

#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace qv {

void Environment::onEnable() {
    world().service<Renderer>().addEnvironment(*this);
}

void Environment::onDisable() {
    if (auto* renderer = world().findService<Renderer>()) renderer->removeEnvironment(*this);
}

std::unique_ptr<Component> Environment::clone() const {
    auto copy = std::make_unique<Environment>();
    copy->settings = settings;
    return copy;
}

}  // namespace qv
