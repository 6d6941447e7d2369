#pragma once
// A tween made of other tweens and callbacks placed on a timeline. It is a
// tween itself: it has a delay, loops (restart or yoyo; incremental loops
// restart), an ease (linear by default) over its whole timeline, callbacks,
// and it can sit inside another sequence.
//
// Placed tweens keep their own delay, loops and ease; an endless one plays a
// single loop. They read their start values when the timeline first reaches
// them, and a restarted loop rewinds them to those values. Timeline callbacks
// fire when the playhead reaches them going forward, once per pass.

#include <vector>

#include "platform/anim/tween.h"
#include "platform/base/handle.h"

namespace qv {

namespace detail {
class TweenTable;
}

class Sequence final : public Tween {
  public:
    Sequence(const World& world, detail::TweenTable& table);

    // Each returns false (and changes nothing) when the tween cannot be placed:
    // it is gone, already started or placed, or this sequence has started or is
    // itself placed (build an inner sequence fully before placing it).
    // At the end of the timeline.
    bool append(Handle tween);
    // At the same time as the last placed item.
    bool join(Handle tween);
    // At `at` seconds into the timeline.
    bool insert(double at, Handle tween);
    // Moves the end of the timeline on by `seconds`.
    void appendInterval(float seconds);
    // Moves everything placed so far `seconds` later.
    void prependInterval(float seconds);
    void appendCallback(TweenCallback callback);
    void insertCallback(double at, TweenCallback callback);

    // Length of the timeline in seconds.
    double timelineLength() const { return end_; }

  protected:
    void begin() override;
    void apply(float eased, int loop) override;
    void died() override;

  private:
    struct Item {
        double at = 0;
        Handle tween;  // none for a callback
        TweenCallback callback;
        bool fired = false;
    };
    bool place(double at, Handle tween);
    void addItem(Item item);
    void measure();
    void moveTo(double position);
    void rewind();

    detail::TweenTable* table_;
    std::vector<Item> items_;  // by `at`, placement order among equals
    double end_ = 0;
    double lastAt_ = 0;
    double playhead_ = 0;
    int loop_ = 0;
};

}  // namespace qv
