/*
 * Each enabling turns the chosen layer into an id and writes it, with the order, to the particle
 * system on the same object. A field changed later takes effect at the next enabling.
 */
#include "ui/widgets/particle_system_depth.h"

#include "platform/anim/particle_system.h"
#include "platform/base/log.h"
#include "platform/canvas/sorting_layers.h"
#include "platform/scene/object.h"

namespace qv::game {

void ParticleSystemDepth::onEnable() {
    auto* ps = object().getComponent<ParticleSystem>();
    if (!ps) {
        log::warn("ParticleSystemDepth on '{}' has no particle system to sort", object().name());
        return;
    }
    const std::string_view name = sortingLayerName(layer);
    int id = sorting_layers::idOf(name);
    if (id < 0)
        log::warn("ParticleSystemDepth on '{}': no sorting layer '{}', drawn on the default one",
                  object().name(), name);
    // A negative id stands for an unknown name; the system then goes to layer 0 but still takes
    // sortingOrder.
    ps->sortingLayer = id < 0 ? 0 : id;
    ps->sortingOrder = sortingOrder;
}

std::unique_ptr<Component> ParticleSystemDepth::clone() const {
    auto c = std::make_unique<ParticleSystemDepth>();
    c->layer = layer;
    c->sortingOrder = sortingOrder;
    return c;
}

}  // namespace qv::game
