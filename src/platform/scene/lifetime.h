#pragma once
// Owners of stored callbacks. Every timer, routine, subscription or download
// callback names an owner and is dropped once the owner is gone: a scene
// object, a component, or a Lifetime token held by a plain object such as a
// window (which is not itself a scene object).

#include <cstdint>
#include <memory>

#include "platform/scene/object_id.h"

namespace qv {

class Component;
class Object;
class World;

// Held by value in a plain object: callbacks bound to it die with it.
class Lifetime {
  public:
    Lifetime() : state_(std::make_shared<char>()) {}
    Lifetime(Lifetime&&) noexcept = default;
    Lifetime& operator=(Lifetime&&) noexcept = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // Drops every callback bound so far; later ones bind afresh (a window that
    // closes and opens again).
    void reset() { state_ = std::make_shared<char>(); }

  private:
    friend class CallbackOwner;
    std::shared_ptr<char> state_;
};

class CallbackOwner {
  public:
    CallbackOwner(ObjectId object) : object_(object) {}  // NOLINT: implicit by design
    CallbackOwner(const Object& object);                 // NOLINT
    // Owned by the component alone: dropped when it or its object goes.
    CallbackOwner(const Component& component);  // NOLINT
    CallbackOwner(const Lifetime& lifetime)     // NOLINT
        : token_(lifetime.state_), tokenKey_(lifetime.state_.get()) {}

    bool alive(const World& world) const;
    // The object side of the owner (none for a Lifetime token).
    ObjectId object() const { return object_; }

    // Same owner: cancelAll(owner) matches on this. An object owner also
    // matches the owners made from that object's components.
    bool covers(const CallbackOwner& other) const;
    friend bool operator==(const CallbackOwner& a, const CallbackOwner& b) {
        return a.object_ == b.object_ && a.componentSerial_ == b.componentSerial_ &&
               a.tokenKey_ == b.tokenKey_;
    }

  private:
    ObjectId object_{};
    std::uint32_t componentSerial_ = 0;  // 0: the object itself
    std::weak_ptr<char> token_;
    const void* tokenKey_ = nullptr;  // identity of the token, kept after it dies
};

}  // namespace qv
