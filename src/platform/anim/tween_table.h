#pragma once
// Storage behind TweenHandle: a slot table of tweens with generations, so a
// handle to a freed tween reads as none. Killed tweens stay in place until the
// next sweep, so nothing running can see its tween vanish.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/base/handle.h"

namespace qv {

class World;

namespace detail {

class TweenTable {
  public:
    explicit TweenTable(World& world) : world_(&world) {}

    Handle add(std::unique_ptr<Tween> tween);
    // Null for freed slots and stale handles; killed tweens are still returned.
    Tween* get(Handle handle) const;
    // Frees killed tweens and drops them from the stepping order.
    void sweep();

    World& world() const { return *world_; }
    // Top-level tweens in creation order (nested ones are stepped by their sequence).
    std::vector<Handle>& order() { return order_; }
    const std::vector<Handle>& order() const { return order_; }
    // Takes a tween out of the stepping order: it has joined a sequence.
    void unlist(Handle handle);
    // Every live (not killed) tween, top-level or nested.
    template <class F>
    void forEachLive(F&& f) const {
        for (std::uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].tween && !slots_[i].tween->killed())
                f(Handle{i, slots_[i].generation}, *slots_[i].tween);
    }

  private:
    struct Slot {
        std::unique_ptr<Tween> tween;
        std::uint32_t generation = 1;
    };
    World* world_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<Handle> order_;
};

}  // namespace detail
}  // namespace qv
