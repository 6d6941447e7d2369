#pragma once
// Small lookups the pre-level windows share: objects kept by id, shown or
// hidden when they still exist.

#include "core/game_context.h"
#include "platform/scene/object.h"
#include "platform/scene/object_id.h"
#include "platform/scene/world.h"

namespace qv::game::prelevel {

inline ObjectId idOf(Object* o) {
    return o ? o->id() : ObjectId{};
}

inline Object* objectOf(ObjectId id) {
    return GameContext::current().world().get(id);
}

inline void setShown(ObjectId id, bool on) {
    if (Object* o = objectOf(id)) o->setActive(on);
}

}  // namespace qv::game::prelevel
