/*
 * Forwards component queries to the owning object, which must be set first, and pairs the enable
 * and disable hooks.
 */
#include "platform/scene/component.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

ObjectId Component::objectId() const {
    return object_->id();
}
World& Component::world() const {
    return object_->world();
}
Transform& Component::transform() const {
    return object_->transform();
}
const GameTime& Component::time() const {
    return object_->world().time();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && !object_->destroyed() && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    // Only the flag changes while the object is inactive or the component not yet created; no hook
    // runs here.
    if (!object_->activeInHierarchy() || !created_) return;
    if (enabled) {
        // Set before the hook, so that disabling from inside onEnable() still runs onDisable().
        enabledCalled_ = true;
        onEnable();
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        onDisable();
    }
}

}  // namespace qv
