/*
 * Stores callbacks beside their owners and runs them from the frame steps, a timer or a routine.
 * Each kind has a single slot, so a later call replaces the stored function. Every run goes
 * through OwnedCallback::run, which checks the owner at that moment.
 */
#include "core/control_helper.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/timers.h"
#include "platform/scene/world.h"

namespace qv::game {

void OwnedCallback::set(CallbackOwner owner, UpdateControl fn) {
    owner_ = std::move(owner);
    fn_ = std::move(fn);
}

void OwnedCallback::clear() {
    fn_ = nullptr;
}

void OwnedCallback::run(const World& world) {
    if (!fn_) return;
    if (!owner_.alive(world)) {
        fn_ = nullptr;
        return;
    }
    // Through a copy: the callback may replace or clear itself.
    UpdateControl fn = fn_;
    fn();
}

ControlHelper* ControlHelper::Attach(Object* target) {
    if (!target || target->destroyed()) return nullptr;
    return &target->getOrAddComponent<ControlHelper>();
}

ControlHelper& ControlHelper::DoOnNextFrame(CallbackOwner owner, std::function<void()> nextAction,
                                            int frames) {
    // Copied before the move below, because OnComplete needs the same owner later.
    nextFrameOwner_ = owner;
    nextFrameCall_.set(std::move(owner), std::move(nextAction));
    // Drops the completion of the countdown being replaced; OnComplete must therefore follow this
    // call, not precede it.
    onNextCallComplete_.clear();
    mCurFrame_ = 0;
    mRecordFrame_ = std::max(frames, 1);
    return *this;
}

ControlHelper& ControlHelper::OnComplete(std::function<void()> action) {
    onNextCallComplete_.set(nextFrameOwner_, std::move(action));
    return *this;
}

void ControlHelper::DoInvoke(CallbackOwner owner, std::function<void()> func, float delay) {
    // Running does not empty the slot: calls with delays 1 and 3 made together run the second
    // function twice.
    mOnInvoke_.set(std::move(owner), std::move(func));
    // Owned by this helper, so the firing never outlives it.
    world().service<Timers>().after(*this, delay, [this] { CallInvoke(); },
                                    {.endWhenInactive = true});
}

void ControlHelper::CallInvoke() {
    mOnInvoke_.run(world());
}

RoutineHandle ControlHelper::start(CallbackOwner owner, Routine routine) {
    if (!isActiveAndEnabled()) {
        log::warn("ControlHelper on '{}': routine not started, the helper is inactive",
                  object().name());
        return {};
    }
    return world().service<Routines>().start(*this, std::move(routine), std::move(owner));
}

RoutineHandle ControlHelper::DoCoroutine(CallbackOwner owner, Routine routine) {
    return start(std::move(owner), std::move(routine));
}

RoutineHandle ControlHelper::DoCoroutine(CallbackOwner owner, std::function<void()> postAction,
                                         float waitSeconds) {
    // Stored before the routine starts; CustomAction reads the slot only after its wait, so
    // overlapping waits all run the latest function.
    postCall_.set(owner, std::move(postAction));
    return start(std::move(owner), CustomAction(waitSeconds));
}

RoutineHandle ControlHelper::DoCoroutine(CallbackOwner owner, CustomCorutineAction action) {
    // An empty action gives an empty handle without a warning.
    if (!action) return {};
    return start(std::move(owner), DoCustomAction(std::move(action)));
}

Routine ControlHelper::CustomAction(float seconds) {
    co_await waitSeconds(seconds);
    postCall_.run(world());
}

Routine ControlHelper::DoCustomAction(CustomCorutineAction action) {
    // action lives in this frame, so a lambda routine's captures outlive it.
    co_await action();
}

void ControlHelper::onStep() {
    // Runs ahead of the countdown, so a countdown armed inside OnUpdate already counts this step.
    OnUpdate.run(world());
    if (mRecordFrame_ <= 0) return;
    // With frames = 1 the first step raises the count from 0 to 1 and returns; the second finds
    // them equal and fires.
    if (mCurFrame_ != mRecordFrame_) {
        ++mCurFrame_;
        return;
    }
    mCurFrame_ = 0;
    // Must be reset before the calls run, or it would cancel a countdown they arm.
    mRecordFrame_ = -1;
    // Taken out before running: the call may arm a new countdown.
    OwnedCallback call = std::exchange(nextFrameCall_, {});
    // Taken out too, since arming again inside call clears the stored completion.
    OwnedCallback complete = std::exchange(onNextCallComplete_, {});
    call.run(world());
    // The owner is checked afresh, so a call that ends its owner's life also drops the completion.
    complete.run(world());
}

void ControlHelper::onLateStep() {
    OnLateUpdate.run(world());
}

}  // namespace qv::game
