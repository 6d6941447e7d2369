/*
 * Keeps coroutines going over many frames by resuming each when its wait is over. launch puts the
 * coroutine into a Task and resumes it at once; a co_await then stores the wait and the resume
 * point in that Task, and each pass tests the wait and resumes from there. Nested routines share
 * the Task of the outermost one, so one resume point serves the whole chain. Ended tasks stay
 * listed until compact runs outside a pass.
 */
#include "platform/scene/routine.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace qv {

using routine_detail::Task;
using routine_detail::WaitKind;

namespace {

// Resumes the task's innermost frame and ends the task when its body returned,
// it was stopped meanwhile, or it threw (the exception then goes on up).
void resume(const std::shared_ptr<Task>& keep) {
    Task& t = *keep;
    // Cleared before resuming, so that a resume point found afterwards can only come from a new
    // wait of this run.
    auto frame = std::exchange(t.resumePoint, {});
    t.wait = WaitKind::None;
    t.condition = {};
    t.running = true;
    frame.resume();
    t.running = false;
    // An error in a nested routine also lands here: the final awaiter does not resume the caller
    // then, so an awaiting routine cannot catch it and the whole task ends.
    if (t.error) {
        std::exception_ptr error = std::exchange(t.error, nullptr);
        t.destroyFrames();
        std::rethrow_exception(error);
    }
    // No resume point: the routine awaited something that is not a routine wait.
    if (t.completed || t.stopRequested || !t.resumePoint) t.destroyFrames();
}

bool ready(Task& t, const GameTime& time, bool endOfFrame) {
    if (endOfFrame) return t.wait == WaitKind::EndOfFrame;
    switch (t.wait) {
        case WaitKind::None:
            return true;
        case WaitKind::Frames:
            return time.frameCount >= t.waitFrame + std::uint64_t(t.waitAmount);
        case WaitKind::Seconds:
            // The frame test holds even a zero wait until a later frame. A wait of 0.5 begun at
            // time 2.0 is over in the first pass with time at 2.5 or more.
            return time.frameCount > t.waitFrame && time.time >= t.waitFrom + t.waitAmount;
        case WaitKind::Unscaled:
            return time.frameCount > t.waitFrame && time.unscaledTime >= t.waitFrom + t.waitAmount;
        case WaitKind::Until:
            return t.condition();
        case WaitKind::While:
            return !t.condition();
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

// Counts nested passes and drops the count even when a routine's exception leaves the pass;
// otherwise compact would never erase again.
struct WalkGuard {
    explicit WalkGuard(int& depth) : depth_(depth) { ++depth_; }
    ~WalkGuard() { --depth_; }
    int& depth_;
};

}  // namespace

// Routine

void Routine::promise_type::unhandled_exception() {
    if (task)
        task->error = std::current_exception();
    else
        throw;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    Task* task = caller.promise().task;
    if (task && task->stopRequested) return std::noop_coroutine();  // ends here
    // The nested routine gets the caller's task, so its waits set the same resume point; returning
    // its handle starts it at once, without going through the runner.
    handle_.promise().task = task;
    handle_.promise().continuation = caller;
    return handle_;
}

// Waits

bool RoutineWait::await_suspend(Routine::Handle h) {
    Task* t = h.promise().task;
    if (!t) return false;
    if (t->stopRequested) return true;  // no resume point: the runner ends it
    if (kind_ == WaitKind::Until && condition_()) return false;
    if (kind_ == WaitKind::While && !condition_()) return false;
    const GameTime& time = t->world->time();
    t->wait = kind_;
    t->waitAmount = amount_;
    t->waitFrame = time.frameCount;
    t->waitFrom = kind_ == WaitKind::Unscaled ? time.unscaledTime : time.time;
    t->condition = std::move(condition_);
    t->resumePoint = h;
    return true;
}

RoutineWait waitSeconds(float seconds) {
    return {WaitKind::Seconds, std::max(seconds, 0.0f)};
}
RoutineWait waitUnscaled(float seconds) {
    return {WaitKind::Unscaled, std::max(seconds, 0.0f)};
}
RoutineWait waitFrames(int frames) {
    return {WaitKind::Frames, double(std::max(frames, 1))};
}
RoutineWait waitUntil(std::function<bool()> condition) {
    return {WaitKind::Until, 0, std::move(condition)};
}
RoutineWait waitWhile(std::function<bool()> condition) {
    return {WaitKind::While, 0, std::move(condition)};
}
RoutineWait waitEndOfFrame() {
    return {WaitKind::EndOfFrame, 0};
}

// Task and handle

void Task::stop() {
    if (ended) return;
    // A running frame is on the call stack; the flag makes its next wait leave no resume point,
    // and resume then destroys the frames.
    if (running) {
        stopRequested = true;
        return;
    }
    destroyFrames();
}

void Task::destroyFrames() {
    // Set first, so a stop() made by a destructor in the frames returns at once.
    ended = true;
    resumePoint = {};
    condition = {};
    // Destroying the outermost frame destroys the nested ones it awaits.
    if (auto frame = std::exchange(root, {})) frame.destroy();
}

bool RoutineHandle::running() const {
    auto t = task_.lock();
    return t && !t->ended && !t->stopRequested;
}

void RoutineHandle::stop() {
    if (auto t = task_.lock()) t->stop();
}

// Runner

Routines::~Routines() {
    for (auto& t : tasks_) t->destroyFrames();
}

RoutineHandle Routines::start(Component& host, Routine routine) {
    return launch(host, std::move(routine), std::nullopt);
}

RoutineHandle Routines::start(Component& host, Routine routine, CallbackOwner owner) {
    return launch(host, std::move(routine), std::move(owner));
}

RoutineHandle Routines::launch(Component& host, Routine routine,
                               std::optional<CallbackOwner> owner) {
    if (!routine) return {};
    // A refused routine has not run any of its body: it starts suspended and its frame goes with
    // the parameter.
    if (host.destroyed() || host.object().destroyed() || !host.object().activeInHierarchy()) {
        log::warn("routine not started: host '{}' is inactive or destroyed", host.object().name());
        return {};
    }
    if (owner && !owner->alive(*world_)) return {};
    auto task = std::make_shared<Task>();
    task->world = world_;
    task->hostObject = host.objectId();
    task->hostSerial = host.serial();
    task->owner = std::move(owner);
    // From here the task owns the frame and destroyFrames ends it; the Routine is left empty.
    task->root = routine.release();
    task->root.promise().task = task.get();
    task->resumePoint = task->root;
    // Listed before the first resume, so that a stopAll from inside the body finds it.
    tasks_.push_back(task);
    resume(task);
    return RoutineHandle(task);
}

void Routines::stopAll(const Component& host) {
    ObjectId id = host.objectId();
    for (auto& t : tasks_)
        if (t->hostObject == id && t->hostSerial == host.serial()) t->stop();
}

void Routines::stopAll(ObjectId object) {
    for (auto& t : tasks_)
        if (t->hostObject == object) t->stop();
}

std::size_t Routines::count() const {
    return std::count_if(tasks_.begin(), tasks_.end(),
                         [](auto& t) { return !t->ended && !t->stopRequested; });
}

bool Routines::hostAlive(const Task& t) const {
    Object* o = world_->get(t.hostObject);
    if (!o || !o->activeInHierarchy()) return false;
    if (t.owner && !t.owner->alive(*world_)) return false;
    // The serial picks out the one host among the object's components; if it is no longer there,
    // the routine has lost its host.
    for (auto& c : o->components())
        if (c->serial() == t.hostSerial) return !c->destroyed();
    return false;
}

void Routines::pass(bool endOfFrame) {
    {
        WalkGuard guard(walking_);
        // Snapshot by count: routines started during the pass ran already.
        std::size_t count = tasks_.size();
        const GameTime& time = world_->time();
        for (std::size_t i = 0; i < count; ++i) {
            // Own reference: a resumed routine may start others, and the growing vector would move
            // the element.
            std::shared_ptr<Task> task = tasks_[i];
            if (task->ended || task->running) continue;
            if (!hostAlive(*task)) {
                task->stop();
                continue;
            }
            // A condition may stop routines, this one included.
            if (ready(*task, time, endOfFrame) && !task->ended) resume(task);
        }
    }
    // Outside the guard's scope, since compact does nothing while the count is above 0.
    compact();
}

void Routines::step() {
    pass(false);
}
void Routines::frameEnd() {
    pass(true);
}

void Routines::objectDeactivated(Object& object) {
    // Stopped now rather than left to hostAlive, which would miss an object switched off and on
    // again between two passes.
    stopAll(object.id());
}
void Routines::objectDestroyed(Object& object) {
    stopAll(object.id());
}

void Routines::compact() {
    if (walking_ > 0) return;
    std::erase_if(tasks_, [](auto& t) { return t->ended; });
}

RoutineHandle startRoutine(Component& host, Routine routine) {
    return host.world().service<Routines>().start(host, std::move(routine));
}

}  // namespace qv
