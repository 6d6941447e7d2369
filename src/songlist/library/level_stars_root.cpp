/*
 * Finds the star children once, then starts one routine per star, so the delays overlap instead of
 * adding up.
 */
#include "songlist/library/level_stars_root.h"

#include "core/game_context.h"
#include "platform/base/random.h"
#include "platform/scene/world.h"

namespace qv::game {

void LevelStarsRoot::onStart() {
    if (stars.empty())
        for (Object* child : object().children())
            if (child->name().starts_with(starPrefix)) stars.push_back(child->id());
    Random& random = GameContext::current().random();
    for (ObjectId star : stars) startRoutine(*this, lightAfter(star, random.rangeF(0, kMaxDelay)));
}

Routine LevelStarsRoot::lightAfter(ObjectId star, float delay) {
    co_await waitSeconds(delay);
    if (Object* o = world().get(star)) o->setActive(true);
}

// The star ids are not copied: they name this object's children, and the copy finds its own in
// onStart.
std::unique_ptr<Component> LevelStarsRoot::clone() const {
    auto copy = std::make_unique<LevelStarsRoot>();
    copy->starPrefix = starPrefix;
    return copy;
}

}  // namespace qv::game
