/*
 * Holds non-owning pointers to animators and updates them in list order, each with its choice of
 * scaled or unscaled frame time. An animator must be removed before it is destroyed.
 */
#include "platform/anim/animators.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/scene/world.h"

namespace qv {

void Animators::add(Animator& animator) {
    if (std::find(list_.begin(), list_.end(), &animator) == list_.end()) list_.push_back(&animator);
}

void Animators::remove(Animator& animator) {
    // Nulling the slot instead of erasing it keeps indices steady when a callback inside step()
    // removes an animator.
    std::replace(list_.begin(), list_.end(), &animator, static_cast<Animator*>(nullptr));
}

std::size_t Animators::count() const {
    return static_cast<std::size_t>(
        std::count_if(list_.begin(), list_.end(), [](Animator* a) { return a; }));
}

void Animators::step() {
    const GameTime& time = world_->time();
    // Index loop over the count at entry: animators enabled by a callback start next frame.
    const std::size_t n = list_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = list_[i];
        if (!a) continue;
        a->update(a->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Compacts only after the loop, when no index is in use.
    std::erase(list_, nullptr);
}

}  // namespace qv
