/*
 * Drives timed events and day-change listeners from onStep, once per step. Adding wraps each one
 * in a shared entry, and removing only sets that entry's removed flag, so callbacks may add or
 * remove freely while a list is being walked. Each walk skips marked entries, drops those whose
 * owner is gone, calls what is due and erases the marked entries at its end.
 */
#include "core/timer.h"

#include <algorithm>
#include <limits>

#include "core/util.h"

namespace qv::game {

TimeEvent::TimeEvent(CallbackOwner eventOwner, float eventDelay, std::function<void()> eventAction,
                     int eventTimes, float eventInterval)
    : owner(std::move(eventOwner)),
      delay(eventDelay),
      action(std::move(eventAction)),
      times(eventTimes),
      interval(eventInterval) {}

// Called from the event's own action, this has no lasting effect: stepTimeEvents sets the next
// firing again once the action returns.
void TimeEvent::SetExcuteTime(float delayTime) {
    excuteTime = GameContext::current().world().time().time + delayTime;
}

double Timer::gameTime() const {
    return world().time().time;
}

void Timer::AddTimeEvent(std::shared_ptr<TimeEvent> tEvent) {
    if (!tEvent || tEvent->times == 0) return;
    tEvent->excuteTime = gameTime() + tEvent->delay;
    // Each add gets its own entry, so an event added twice is removed one scheduling at a time.
    auto entry = std::make_shared<Scheduled>();
    entry->event = std::move(tEvent);
    timeEventList_.push_back(std::move(entry));
}

void Timer::RemoveTimeEvent(const std::shared_ptr<TimeEvent>& tEvent) {
    for (auto& entry : timeEventList_)
        if (!entry->removed && entry->event == tEvent) {
            entry->removed = true;
            break;
        }
}

bool Timer::isScheduled(const TimeEvent& tEvent) const {
    return std::any_of(timeEventList_.begin(), timeEventList_.end(), [&](auto& entry) {
        return !entry->removed && entry->event.get() == &tEvent;
    });
}

std::size_t Timer::timeEventCount() const {
    return std::count_if(timeEventList_.begin(), timeEventList_.end(),
                         [](auto& entry) { return !entry->removed; });
}

void Timer::AddDailyRefreshEvent(IDailyRefresh& dailyRefresh, CallbackOwner owner) {
    // Returning early keeps the first AddTime, so registering again can't push the day change
    // back.
    if (isRegistered(dailyRefresh)) return;
    dailyRefresh.AddTime = GameContext::current().clock().now();
    dailyRefreshList_.push_back(
        std::make_shared<DailyEntry>(DailyEntry{&dailyRefresh, std::move(owner)}));
}

void Timer::RemoveDailyRefreshEvent(IDailyRefresh& dailyRefresh) {
    for (auto& entry : dailyRefreshList_)
        if (entry->listener == &dailyRefresh) entry->removed = true;
}

bool Timer::isRegistered(const IDailyRefresh& dailyRefresh) const {
    return std::any_of(dailyRefreshList_.begin(), dailyRefreshList_.end(), [&](auto& entry) {
        return !entry->removed && entry->listener == &dailyRefresh;
    });
}

void Timer::onStep() {
    stepTimeEvents();
    stepDailyRefresh();
}

void Timer::stepTimeEvents() {
    // By index: events that an action adds are appended and are walked (and
    // may fire) in this same frame; an action that removes its own (or
    // another) event only marks it.
    for (std::size_t i = 0; i < timeEventList_.size(); ++i) {
        // The copied pointer keeps the entry, and through it the event, alive even when an
        // action's add makes the vector reallocate.
        const std::shared_ptr<Scheduled> entry = timeEventList_[i];
        if (entry->removed) continue;
        TimeEvent& e = *entry->event;
        // Checked before the time and the action, because the action may use what its owner held.
        if (!e.owner.alive(world())) {
            entry->removed = true;
            continue;
        }
        if (gameTime() < e.excuteTime) continue;
        if (e.action) e.action();
        // An action that removed its own event must not have it counted down and scheduled again.
        if (entry->removed) continue;
        // With times 3 the count goes 2, 1, 0 and the event ends after its third firing; -1 goes
        // to -2 and on down, stopping at the smallest int instead of overflowing.
        if (e.times > std::numeric_limits<int>::min()) --e.times;  // endless ones never reach 0
        if (e.times == 0)
            entry->removed = true;
        else
            e.excuteTime = gameTime() + e.interval;
    }
    // Erasing waits until the loop is over, since it would shift the indexes still to be walked.
    std::erase_if(timeEventList_, [](auto& entry) { return entry->removed; });
}

void Timer::stepDailyRefresh() {
    if (dailyRefreshList_.empty()) return;
    WallTime now = GameContext::current().clock().now();
    // The copy shares its entries with the list, so a removal made by a listener is seen here,
    // while a new registration is first looked at on the next step.
    auto snapshot = dailyRefreshList_;
    for (auto& entry : snapshot) {
        if (entry->removed) continue;
        if (!entry->owner.alive(world())) {
            entry->removed = true;
            continue;
        }
        // Compares calendar dates, not elapsed hours: registered at 23:59, a listener is due two
        // minutes later.
        if (!Util::IsNewerDay(now, entry->listener->AddTime)) continue;
        // Unregistered before the call, so a listener may register again from it.
        entry->removed = true;
        entry->listener->OnDailyRefresh();
    }
    std::erase_if(dailyRefreshList_, [](auto& entry) { return entry->removed; });
}

}  // namespace qv::game
