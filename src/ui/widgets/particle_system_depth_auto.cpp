/*
 * The canvas's effective layer and order are read once, at start, and written over the particle
 * systems' own values; without an enclosing canvas they keep what they had.
 */
#include "ui/widgets/particle_system_depth_auto.h"

#include <vector>

#include "platform/anim/particle_system.h"
#include "platform/canvas/canvas.h"

namespace qv::game {

void ParticleSystemDepthAuto::onStart() {
    Canvas* canvas = object().getComponentInParent<Canvas>();
    if (!canvas) return;
    std::vector<ParticleSystem*> systems;
    object().getComponentsInChildren(systems, true);
    for (ParticleSystem* ps : systems) {
        ps->sortingLayer = canvas->effectiveSortingLayer();
        // A canvas at order 10 gives its particles 11.
        ps->sortingOrder = canvas->effectiveSortingOrder() + 1;
    }
}

std::unique_ptr<Component> ParticleSystemDepthAuto::clone() const {
    return std::make_unique<ParticleSystemDepthAuto>();
}

}  // namespace qv::game
