#pragma once
// Delayed and repeating callbacks, run once per frame after every component's
// onStep. Each names an owner and is dropped, without running, once the owner
// is gone. The list is walked as a snapshot: a callback scheduled while the
// list runs waits for the next frame at the earliest.
//
//   auto& timers = world.service<Timers>();
//   timers.after(*this, 0.5f, [this] { close(); });
//   timers.every(window.lifetime(), 1.0f, [&] { tick(); }, -1, {.firstDelay = 0});

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/lifetime.h"
#include "platform/scene/world_service.h"

namespace qv {

class World;

struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(TimerHandle, TimerHandle) = default;
};

struct TimerOptions {
    bool unscaled = false;  // counts unscaled time (runs while the game is paused)
    // Also dropped when the owner object leaves the active hierarchy.
    bool endWhenInactive = false;
    // Repeating timers: seconds to the first firing; negative: one interval.
    float firstDelay = -1;
};

class Timers : public WorldService {
  public:
    explicit Timers(World& world) : world_(&world) {}

    // Runs fn once, `seconds` of game time from now (at the first frame at or
    // past that time).
    TimerHandle after(CallbackOwner owner, float seconds, std::function<void()> fn,
                      TimerOptions options = {});
    // Runs fn every `interval` seconds, repeatCount times in all (negative: until
    // cancelled). A repeat count of 0 schedules nothing.
    TimerHandle every(CallbackOwner owner, float interval, std::function<void()> fn,
                      int repeatCount = -1, TimerOptions options = {});
    // Runs fn in the step of the frame `frames` frames after this one.
    TimerHandle nextFrame(CallbackOwner owner, std::function<void()> fn, int frames = 1);

    void cancel(TimerHandle handle);
    // Every timer of this owner; an object owner also takes its components'.
    void cancelAll(const CallbackOwner& owner);
    bool pending(TimerHandle handle) const;
    std::size_t count() const;

    void step() override;
    void objectDeactivated(Object& object) override;

  private:
    struct Entry {
        std::uint64_t id;
        CallbackOwner owner;
        std::function<void()> fn;
        double due;  // seconds on its clock, or frame number
        float interval;
        int remaining;  // firings left, negative: endless
        bool unscaled;
        bool byFrame;
        bool endWhenInactive;
        bool dead = false;
    };
    TimerHandle add(Entry entry);
    double now(const Entry& e) const;
    void compact();

    World* world_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int walking_ = 0;
};

}  // namespace qv
