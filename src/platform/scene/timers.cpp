/*
 * Keeps scheduled callbacks in one list and fires those that are due when step runs. The
 * scheduling calls stamp each entry with a due value on its own clock (scaled time, unscaled time
 * or frame number), and step compares against that same clock. Cancelling only marks an entry
 * dead; compact erases it once no walk is in progress.
 */
#include "platform/scene/timers.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace qv {

double Timers::now(const Entry& e) const {
    const GameTime& t = world_->time();
    if (e.byFrame) return static_cast<double>(t.frameCount);
    return e.unscaled ? t.unscaledTime : t.time;
}

TimerHandle Timers::add(Entry entry) {
    entry.id = nextId_++;
    entries_.push_back(std::make_unique<Entry>(std::move(entry)));
    return {entries_.back()->id};
}

TimerHandle Timers::after(CallbackOwner owner, float seconds, std::function<void()> fn,
                          TimerOptions options) {
    if (!fn) return {};
    Entry e{0,     std::move(owner),       std::move(fn), 0, 0, 1, options.unscaled,
            false, options.endWhenInactive};
    e.due = now(e) + std::max(seconds, 0.0f);
    return add(std::move(e));
}

TimerHandle Timers::every(CallbackOwner owner, float interval, std::function<void()> fn,
                          int repeatCount, TimerOptions options) {
    if (!fn || repeatCount == 0) return {};
    // An interval of 0 fires once per step, since the walk visits an entry only once.
    interval = std::max(interval, 0.0f);
    Entry e{
        0,     std::move(owner),       std::move(fn), 0, interval, repeatCount, options.unscaled,
        false, options.endWhenInactive};
    e.due = now(e) + (options.firstDelay < 0 ? interval : options.firstDelay);
    return add(std::move(e));
}

TimerHandle Timers::nextFrame(CallbackOwner owner, std::function<void()> fn, int frames) {
    if (!fn) return {};
    Entry e{0, std::move(owner), std::move(fn), 0, 0, 1, false, true, false};
    // Zero or negative counts become 1: asked for in frame 100, the callback is due in frame 101.
    e.due = now(e) + std::max(frames, 1);
    return add(std::move(e));
}

void Timers::cancel(TimerHandle handle) {
    // Ids start at 1, so an empty handle matches no entry.
    for (auto& e : entries_)
        if (e->id == handle.id) e->dead = true;
    compact();
}

void Timers::cancelAll(const CallbackOwner& owner) {
    for (auto& e : entries_)
        if (owner.covers(e->owner)) e->dead = true;
    compact();
}

bool Timers::pending(TimerHandle handle) const {
    for (auto& e : entries_)
        if (e->id == handle.id) return !e->dead && e->owner.alive(*world_);
    return false;
}

// Entries whose owner has gone stay in the list until the next step, so they are filtered out
// here.
std::size_t Timers::count() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](auto& e) { return !e->dead && e->owner.alive(*world_); });
}

void Timers::step() {
    ++walking_;
    // Snapshot by count: entries appended by a callback are not visited now.
    // Entries stay put in memory (the vector holds pointers), and none is freed
    // before the walk ends.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.dead) continue;
        if (!e.owner.alive(*world_)) {
            e.dead = true;
            continue;
        }
        if (now(e) < e.due) continue;
        // Settled before the call, so during its last firing a timer already reads as not pending.
        // Negative counts are never decremented.
        if (e.remaining > 0 && --e.remaining == 0) e.dead = true;
        // Counted from the current time, not the old due time: with interval 1, due at 5.0 but run
        // at 5.3, it next fires at 6.3. Missed firings are not made up.
        if (!e.dead) e.due = now(e) + e.interval;
        // Called through a copy held by the entry; a callback that cancels its
        // own timer only marks it.
        e.fn();
    }
    --walking_;
    compact();
}

void Timers::objectDeactivated(Object& object) {
    for (auto& e : entries_)
        if (e->endWhenInactive && e->owner.object() == object.id()) e->dead = true;
}

void Timers::compact() {
    // Erasing during a walk would shift the indices step relies on and free the entry whose
    // callback is running.
    if (walking_ > 0) return;
    std::erase_if(entries_, [](auto& e) { return e->dead; });
}

}  // namespace qv
