/*
 * Decides whether a callback's owner still exists and whether one owner stands for another,
 * testing the token first and falling back to object id and component serial.
 */
#include "platform/scene/lifetime.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

CallbackOwner::CallbackOwner(const Object& object) : object_(object.id()) {}

CallbackOwner::CallbackOwner(const Component& component)
    : object_(component.objectId()), componentSerial_(component.serial()) {}

bool CallbackOwner::alive(const World& world) const {
    if (tokenKey_) return !token_.expired();
    Object* o = world.get(object_);
    if (!o) return false;
    if (componentSerial_ == 0) return true;
    for (auto& c : o->components())
        if (c->serial() == componentSerial_) return !c->destroyed();
    return false;
}

bool CallbackOwner::covers(const CallbackOwner& other) const {
    if (tokenKey_ || other.tokenKey_) return tokenKey_ == other.tokenKey_;
    if (object_ != other.object_) return false;
    // One-way: an object owner covers its components' owners, but a component's owner does not
    // cover the object's.
    return componentSerial_ == 0 || componentSerial_ == other.componentSerial_;
}

}  // namespace qv
