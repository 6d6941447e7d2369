/*
 * Plays placed tweens and callbacks by moving one playhead over a list sorted by start time.
 * Placing takes a child out of the table's stepping order, and each added item measures the
 * timeline again, which sets the sequence's own duration. Once running, apply() turns eased
 * progress into a time on the timeline and moveTo() seeks the children to it. The sequence's death
 * kills its children.
 */
#include "platform/anim/tween_sequence.h"

#include <algorithm>

#include "platform/anim/tween_table.h"
#include "platform/base/log.h"

namespace qv {

Sequence::Sequence(const World& world, detail::TweenTable& table) : Tween(world), table_(&table) {
    // Tween's default OutQuad would bend the whole timeline on top of the children's own eases.
    easing = Ease::Linear;
}

bool Sequence::place(double at, Handle handle) {
    Tween* child = table_->get(handle);
    // The nested() tests also rule out cycles: once A holds B, B can no longer place A.
    if (started() || nested() || !child || child == this || child->killed() || child->started() ||
        child->nested())
        return false;
    if (child->loops < 0) {
        log::warn("tween sequence: an endless tween plays a single loop inside a sequence");
        // An endless child has an infinite length, which would push end_ to infinity.
        child->loops = 1;
    }
    child->nested_ = true;
    table_->unlist(handle);
    addItem({std::max(0.0, at), handle, {}, false});
    return true;
}

bool Sequence::append(Handle tween) {
    return place(end_, tween);
}
bool Sequence::join(Handle tween) {
    // With A (1 s) and B (2 s) appended, B starts at 1, so a joined C starts at 1 too.
    return place(lastAt_, tween);
}
bool Sequence::insert(double at, Handle tween) {
    return place(at, tween);
}

void Sequence::appendInterval(float seconds) {
    if (started() || seconds <= 0) return;
    end_ += seconds;
    duration = static_cast<float>(end_);
}

void Sequence::prependInterval(float seconds) {
    if (started() || seconds <= 0) return;
    for (Item& item : items_) item.at += seconds;
    // Shifted along with the items, so that a following join() still lines up with the last placed
    // one.
    lastAt_ += seconds;
    end_ += seconds;
    duration = static_cast<float>(end_);
}

void Sequence::appendCallback(TweenCallback callback) {
    if (started()) return;
    addItem({end_, {}, std::move(callback), false});
}

void Sequence::insertCallback(double at, TweenCallback callback) {
    if (started()) return;
    addItem({std::max(0.0, at), {}, std::move(callback), false});
}

void Sequence::addItem(Item item) {
    lastAt_ = item.at;
    // upper_bound puts a new item after those with the same time: with items at 0, 1, 1, 2,
    // another at 1 goes in fourth.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double at, const Item& i) { return at < i.at; });
    items_.insert(pos, std::move(item));
    measure();
}

void Sequence::measure() {
    // Placed tweens may still have been changed (delay, loops) after placing.
    for (const Item& item : items_) {
        double length = 0;
        if (const Tween* t = table_->get(item.tween)) length = t->fullDuration();
        // The end never shrinks, which keeps a trailing interval: an item ending at 1 plus 0.5 s
        // stays 1.5.
        end_ = std::max(end_, item.at + length);
    }
    duration = static_cast<float>(end_);
}

void Sequence::begin() {
    measure();
}

void Sequence::apply(float eased, int loop) {
    // With end_ at 4, progress 0.25 gives 1, and an overshoot of 1.1 is held at 4.
    const double target = std::clamp(static_cast<double>(eased) * end_, 0.0, end_);
    if (loop != loop_) {
        if (loopType != LoopType::Yoyo) {
            // A new pass: finish the last one, then start over from the top.
            if (loop > loop_) moveTo(end_);
            // Callbacks fired on the way to the end may have killed this sequence.
            if (killed()) return;
            rewind();
        }
        loop_ = loop;
    }
    moveTo(target);
}

void Sequence::moveTo(double position) {
    // Standing still counts as forward, so a callback at 0 fires on a first move to 0.
    const bool forward = position >= playhead_;
    playhead_ = position;
    auto visit = [&](Item& item) {
        if (!item.tween) {
            if (forward && !item.fired && position >= item.at) {
                item.fired = true;
                fire(item.callback);
            } else if (!forward && position < item.at) {
                item.fired = false;
            }
            return;
        }
        Tween* child = table_->get(item.tween);
        if (!child || child->killed()) return;
        if (!ownerAlive(child->target, world())) {
            child->expire();
            return;
        }
        // For a 1 s child placed at 2, playhead 2.5 gives 0.5 and playhead 4 gives 1.
        const double local = std::clamp(position - item.at, 0.0, child->fullDuration());
        if (forward && position < item.at && !child->started()) return;  // not reached yet
        if (!forward && !child->started()) return;
        // Seeking again would fire the child's onUpdate on every step after its end.
        if (child->started() && child->elapsed() == local) return;  // already there
        child->seek(local);
    };
    if (forward) {
        for (std::size_t i = 0; i < items_.size() && !killed(); ++i) visit(items_[i]);
    } else {
        // Latest first, so the earliest tween of a shared value is applied last. If A takes x from
        // 0 to 1 and B then takes it to 5, rewinding sets 1, then 0.
        for (std::size_t i = items_.size(); i-- > 0 && !killed();) visit(items_[i]);
    }
}

void Sequence::rewind() {
    moveTo(0);
    // Moving back re-arms only callbacks later than the new position, so one placed at 0 would
    // stay fired.
    for (Item& item : items_) item.fired = false;
}

void Sequence::died() {
    for (Item& item : items_)
        if (Tween* child = table_->get(item.tween)) child->kill(false);
}

}  // namespace qv
