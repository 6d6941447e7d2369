#pragma once
// Routines: multi-step work written as C++20 coroutines that the world runs
// across frames, after every component's onStep.
//
//   Routine Fader::fadeOut(float seconds) {
//       co_await waitSeconds(seconds);
//       co_await flash();                 // nested: resumes when flash() ends
//       co_await waitUntil([this] { return done_; });
//   }
//   RoutineHandle h = startRoutine(*this, fadeOut(0.3f));
//
// A routine runs at once, inside start, to its first wait. It ends when its
// body returns, when it is stopped, or when its host component is destroyed or
// its object leaves the active hierarchy. A routine stopped while it runs (from
// inside itself or a routine it awaits) carries on to its next wait and ends
// there: a running frame is never destroyed.
//
// Time waits (waitSeconds, waitUnscaled, nextFrame, waitFrames) always last at
// least to the next frame; condition waits (waitUntil, waitWhile) go on at once
// when the condition already holds. Write routines as member or free functions
// taking their arguments by value: the captures of a lambda coroutine die with
// the lambda, before the routine ends.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/lifetime.h"
#include "platform/scene/object_id.h"
#include "platform/scene/world_service.h"

namespace qv {

class Component;
class Routine;
class World;

namespace routine_detail {

enum class WaitKind { None, Frames, Seconds, Unscaled, Until, While, EndOfFrame };

struct Task;

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> done) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace routine_detail

// The return type of a routine. A Routine owns its coroutine frame until it is
// started (or awaited by another routine); it does nothing on its own.
class Routine {
  public:
    struct promise_type {
        routine_detail::Task* task = nullptr;
        std::coroutine_handle<> continuation;  // the awaiting routine, if nested

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        routine_detail::FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }

    // co_await routine: runs it nested; the caller resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const noexcept {}

  private:
    friend class Routines;
    explicit Routine(Handle h) : handle_(h) {}
    Handle release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

// What a routine waits for. Made by the functions below; co_await it.
class RoutineWait {
  public:
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

  private:
    friend RoutineWait waitSeconds(float);
    friend RoutineWait waitUnscaled(float);
    friend RoutineWait waitFrames(int);
    friend RoutineWait waitUntil(std::function<bool()>);
    friend RoutineWait waitWhile(std::function<bool()>);
    friend RoutineWait waitEndOfFrame();
    RoutineWait(routine_detail::WaitKind kind, double amount, std::function<bool()> condition = {})
        : kind_(kind), amount_(amount), condition_(std::move(condition)) {}
    routine_detail::WaitKind kind_;
    double amount_;
    std::function<bool()> condition_;
};

// Scaled game time in seconds (stands still while the time scale is 0).
RoutineWait waitSeconds(float seconds);
// Unscaled time in seconds.
RoutineWait waitUnscaled(float seconds);
// The next frame's routine pass; waitFrames(n): n frames on.
RoutineWait waitFrames(int frames);
inline RoutineWait nextFrame() {
    return waitFrames(1);
}
// Until the condition holds (tested now, then once per frame).
RoutineWait waitUntil(std::function<bool()> condition);
// While the condition holds.
RoutineWait waitWhile(std::function<bool()> condition);
// The end of this frame, after late steps and deferred destruction.
RoutineWait waitEndOfFrame();

// Weak handle of a started routine. Copies refer to the same routine.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool running() const;
    // Ends the routine (at its next wait when it is running now). Harmless on
    // an ended routine or an empty handle.
    void stop();
    explicit operator bool() const { return running(); }

  private:
    friend class Routines;
    explicit RoutineHandle(std::weak_ptr<routine_detail::Task> task) : task_(std::move(task)) {}
    std::weak_ptr<routine_detail::Task> task_;
};

// While another routine runs (an empty or ended handle goes on at once).
inline RoutineWait waitFor(RoutineHandle routine) {
    return waitWhile([routine] { return routine.running(); });
}

// Runs the routines of one world (a world service).
class Routines : public WorldService {
  public:
    explicit Routines(World& world) : world_(&world) {}
    ~Routines() override;

    // Starts on the host, which must be active; runs to the first wait now.
    RoutineHandle start(Component& host, Routine routine);
    // Also ends when the owner (a window's lifetime, say) goes.
    RoutineHandle start(Component& host, Routine routine, CallbackOwner owner);
    void stopAll(const Component& host);
    // Every routine hosted by components of this object.
    void stopAll(ObjectId object);
    std::size_t count() const;

    void step() override;
    void frameEnd() override;
    void objectDeactivated(Object& object) override;
    void objectDestroyed(Object& object) override;

  private:
    RoutineHandle launch(Component& host, Routine routine, std::optional<CallbackOwner> owner);
    void pass(bool endOfFrame);
    bool hostAlive(const routine_detail::Task& task) const;
    void compact();

    World* world_;
    std::vector<std::shared_ptr<routine_detail::Task>> tasks_;
    int walking_ = 0;
};
using RoutineRunner = Routines;

// Shorthand for host.world().service<Routines>().start(host, routine).
RoutineHandle startRoutine(Component& host, Routine routine);

namespace routine_detail {

struct Task {
    World* world = nullptr;
    ObjectId hostObject{};
    std::uint32_t hostSerial = 0;
    std::optional<CallbackOwner> owner;
    Routine::Handle root;
    std::coroutine_handle<> resumePoint;  // the innermost suspended frame
    WaitKind wait = WaitKind::None;
    double waitFrom = 0;  // clock value when the wait began
    double waitAmount = 0;
    std::uint64_t waitFrame = 0;
    std::function<bool()> condition;
    bool running = false;
    bool completed = false;  // the body returned
    bool ended = false;      // frames destroyed (or about to be)
    bool stopRequested = false;
    std::exception_ptr error;

    // Ends the routine: at once when suspended, at the next wait when running.
    void stop();
    void destroyFrames();
};

template <class P>
std::coroutine_handle<> FinalAwaiter::await_suspend(std::coroutine_handle<P> done) noexcept {
    auto& promise = done.promise();
    if (promise.continuation && promise.task && !promise.task->error) return promise.continuation;
    if (promise.task && !promise.continuation) promise.task->completed = true;
    return std::noop_coroutine();
}

}  // namespace routine_detail
}  // namespace qv
