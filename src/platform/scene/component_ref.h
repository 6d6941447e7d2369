#pragma once
// Weak reference to a component: the object's handle plus the component's
// serial. It reads as none once the object or the component is destroyed.

#include <cstdint>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* component)  // NOLINT: implicit from a live component, like a pointer
        : id_(component ? component->objectId() : ObjectId{}),
          serial_(component ? component->serial() : 0),
          world_(component ? &component->world() : nullptr) {}

    T* get() const {
        if (!world_) return nullptr;
        Object* o = world_->get(id_);
        if (!o) return nullptr;
        for (auto& c : o->components())
            if (c->serial() == serial_ && !c->destroyed()) return static_cast<T*>(c.get());
        return nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId objectId() const { return id_; }
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.id_ == b.id_ && a.serial_ == b.serial_;
    }

  private:
    ObjectId id_{};
    std::uint32_t serial_ = 0;
    World* world_ = nullptr;
};

}  // namespace qv
