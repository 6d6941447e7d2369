/*
 * Restarts the particle systems whenever the object is enabled and uses one timer, held in timer_,
 * to return the object to the pool after `life` seconds.
 */
#include "level/notes/note_burst.h"

#include <vector>

#include "platform/anim/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"

namespace qv::game {

void NoteBurst::onEnable() {
    std::vector<ParticleSystem*> systems;
    object().getComponentsInChildren(systems, true);
    for (ParticleSystem* system : systems) {
        // Particles left from the last use would otherwise show up in the new burst.
        system->clear();
        system->play(false);
    }
    auto& timers = world().service<Timers>();
    // A timer from an earlier enable would end this burst too soon.
    timers.cancel(timer_);
    timer_ = timers.after(*this, life, [this] { world().service<ObjectPool>().recycle(object()); });
}

void NoteBurst::onDisable() {
    // If something else parks the object first, the old timer must not recycle it during its next
    // use.
    world().service<Timers>().cancel(timer_);
}

std::unique_ptr<Component> NoteBurst::clone() const {
    auto copy = std::make_unique<NoteBurst>();
    copy->life = life;
    return copy;
}

}  // namespace qv::game
