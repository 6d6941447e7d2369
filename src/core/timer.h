#pragma once
// Waits on game time for code that is not itself a component. Game time is
// the world's scaled time in seconds: it stands still while the time scale is 0.
//
// Timed events: a TimeEvent fires `delay` seconds after it is added, then
// every `interval` seconds, `times` times in all (negative: until removed).
// The owner that made an event keeps it (a shared_ptr) and removes it when it
// closes; events stay scheduled across scene loads. An event whose owner is
// gone is dropped without firing.
//
// Day change: an IDailyRefresh registered with the timer is called once, on
// the first frame whose local calendar date is later than the one it was
// registered on, and is then unregistered; it registers again to hear the next
// day too (also from inside OnDailyRefresh).
//
// Each frame the lists are walked as snapshots: what is added during a walk
// waits for the next frame.
//
//   auto tick = std::make_shared<TimeEvent>(lifetime_, 0.0f, [this] { countDown(); }, -1, 1.0f);
//   Timer::Instance().AddTimeEvent(tick);
//   ...
//   Timer::Instance().RemoveTimeEvent(tick);

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/mono_singleton.h"
#include "platform/base/clock.h"
#include "platform/scene/lifetime.h"

namespace qv::game {

class TimeEvent {
  public:
    TimeEvent(CallbackOwner owner, float delay, std::function<void()> action, int times,
              float interval);

    // Sets the next firing to delayTime seconds of game time from now.
    void SetExcuteTime(float delayTime);

    CallbackOwner owner;
    float delay = 0;               // seconds from AddTimeEvent to the first firing
    std::function<void()> action;  // may be empty: a firing then only counts
    int times = 1;                 // firings left; negative: until removed; 0: never scheduled
    double excuteTime = 0;         // game time of the next firing, seconds
    float interval = 0;            // seconds between firings
};

class IDailyRefresh {
  public:
    virtual ~IDailyRefresh() = default;
    virtual void OnDailyRefresh() = 0;

    // When the listener was registered (set by AddDailyRefreshEvent).
    WallTime AddTime{};
};

class Timer : public MonoSingleton<Timer> {
  public:
    // Schedules the event (an event with times 0 is ignored): its first firing
    // is `delay` seconds from now. Adding one event twice schedules it twice.
    void AddTimeEvent(std::shared_ptr<TimeEvent> tEvent);
    // Unschedules it (its first scheduling, when added twice); nothing when
    // not scheduled. Safe from inside the event's own action.
    void RemoveTimeEvent(const std::shared_ptr<TimeEvent>& tEvent);
    bool isScheduled(const TimeEvent& tEvent) const;
    std::size_t timeEventCount() const;

    // Registers the listener with the current local date and time as its
    // AddTime; a listener already registered keeps its AddTime. The listener
    // must stay alive while its owner does.
    void AddDailyRefreshEvent(IDailyRefresh& dailyRefresh, CallbackOwner owner);
    void RemoveDailyRefreshEvent(IDailyRefresh& dailyRefresh);
    bool isRegistered(const IDailyRefresh& dailyRefresh) const;

    void onStep() override;

  private:
    struct Scheduled {
        std::shared_ptr<TimeEvent> event;
        bool removed = false;
    };
    struct DailyEntry {
        IDailyRefresh* listener;
        CallbackOwner owner;
        bool removed = false;
    };

    void stepTimeEvents();
    void stepDailyRefresh();
    double gameTime() const;

    std::vector<std::shared_ptr<Scheduled>> timeEventList_;
    std::vector<std::shared_ptr<DailyEntry>> dailyRefreshList_;
};

}  // namespace qv::game
