/*
 * Enters a renderable in its world's Renderer on enable and takes it out on disable, if one
 * exists.
 */
#include "platform/render/renderable.h"

#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace qv {

void Renderable::onEnable() {
    world().service<Renderer>().addRenderable(*this);
}

void Renderable::onDisable() {
    if (auto* renderer = world().findService<Renderer>()) renderer->removeRenderable(*this);
}

}  // namespace qv
