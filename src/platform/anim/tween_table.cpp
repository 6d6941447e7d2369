/*
 * Owns the tweens in reusable slots and keeps a separate list of those to step. While the table
 * lives, only sweep() frees a tween, and it raises the slot's generation so that old handles stop
 * resolving. After slot 3 is freed at generation 1, {3, 1} reads null and the next tween there is
 * {3, 2}.
 */
#include "platform/anim/tween_table.h"

#include <algorithm>

namespace qv::detail {

Handle TweenTable::add(std::unique_ptr<Tween> tween) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        // Growing slots_ moves the Slot entries but not the tweens they point to, so a Tween*
        // survives an add().
        slots_.emplace_back();
    }
    slots_[slot].tween = std::move(tween);
    Handle handle{slot, slots_[slot].generation};
    order_.push_back(handle);
    return handle;
}

Tween* TweenTable::get(Handle handle) const {
    if (!handle || handle.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[handle.slot];
    return s.generation == handle.generation ? s.tween.get() : nullptr;
}

void TweenTable::unlist(Handle handle) {
    order_.erase(std::remove(order_.begin(), order_.end(), handle), order_.end());
}

void TweenTable::sweep() {
    std::erase_if(order_, [&](Handle h) {
        Tween* t = get(h);
        return !t || t->killed();
    });
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (!s.tween || !s.tween->killed()) continue;
        // Move out first: a tween's destructor must not see a half-freed slot.
        auto dead = std::move(s.tween);
        // Generations start at 1 and skip 0 when they wrap.
        if (++s.generation == 0) s.generation = 1;
        free_.push_back(i);
    }
}

}  // namespace qv::detail
