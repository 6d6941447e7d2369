#pragma once
// Weak reference to a tween. Every call on a handle whose tween is gone (done,
// killed, or dead with its target) does nothing and reads as inactive, so a
// handle may be kept and used freely. The setters return the handle to chain:
//
//   tweens.localScale(card, glm::vec3(1), 0.25f)
//       .setEase(Ease::OutBack).setDelay(0.1f)
//       .onComplete(*this, [this] { showButtons(); });
//
// Settings other than timeScale and pause are read when the tween starts.

#include <functional>
#include <memory>
#include <string>

#include "platform/anim/easing.h"
#include "platform/anim/tween.h"
#include "platform/base/handle.h"
#include "platform/scene/lifetime.h"

namespace qv {

namespace detail {
class TweenTable;
}

class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(std::weak_ptr<detail::TweenTable> table, Handle handle)
        : table_(std::move(table)), handle_(handle) {}

    // Alive: not finished, not killed, and its target (if any) still exists.
    bool isActive() const;
    // Active and not paused.
    bool isPlaying() const;
    explicit operator bool() const { return isActive(); }

    // Ends it now; with `complete` it first jumps to its end and fires onComplete.
    void kill(bool complete = false);
    void complete() { kill(true); }
    void pause();
    void play();

    // Seconds since creation, delay included; 0 when gone.
    float elapsed() const;
    // One loop's length in seconds; 0 when gone.
    float duration() const;
    int completedLoops() const;

    TweenHandle& setEase(Ease curve, EaseShape shape = {});
    TweenHandle& setDelay(float seconds);
    // count -1 repeats until killed.
    TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    TweenHandle& setRelative(bool relative = true);
    // Steps with unscaled time: keeps running while the game is paused.
    TweenHandle& setUnscaled(bool unscaled = true);
    TweenHandle& setTimeScale(float scale);
    TweenHandle& setId(std::string id);
    // Binds the tween's life to an owner: it dies, silently, when the owner does.
    TweenHandle& setTarget(CallbackOwner target);

    // Callbacks without an owner live as long as the tween.
    TweenHandle& onStart(std::function<void()> fn);
    TweenHandle& onStart(CallbackOwner owner, std::function<void()> fn);
    TweenHandle& onUpdate(std::function<void()> fn);
    TweenHandle& onUpdate(CallbackOwner owner, std::function<void()> fn);
    TweenHandle& onLoop(std::function<void()> fn);
    TweenHandle& onLoop(CallbackOwner owner, std::function<void()> fn);
    TweenHandle& onComplete(std::function<void()> fn);
    TweenHandle& onComplete(CallbackOwner owner, std::function<void()> fn);
    TweenHandle& onKill(std::function<void()> fn);
    TweenHandle& onKill(CallbackOwner owner, std::function<void()> fn);

    Handle handle() const { return handle_; }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a.handle_ == b.handle_;
    }

  protected:
    // The tween while it is alive (killed but unswept tweens read as gone).
    Tween* get() const;
    std::shared_ptr<detail::TweenTable> table() const { return table_.lock(); }

    TweenHandle& setCallback(TweenCallback Tween::*slot, OptionalOwner owner,
                             std::function<void()> fn);

  private:
    std::weak_ptr<detail::TweenTable> table_;
    Handle handle_;
};

// A handle to a sequence: places tweens and callbacks on its timeline. The
// placing calls work only before the sequence starts (its first step).
class SequenceHandle : public TweenHandle {
  public:
    SequenceHandle() = default;
    using TweenHandle::TweenHandle;

    SequenceHandle& append(const TweenHandle& tween);
    SequenceHandle& join(const TweenHandle& tween);
    SequenceHandle& insert(float at, const TweenHandle& tween);
    SequenceHandle& appendInterval(float seconds);
    SequenceHandle& prependInterval(float seconds);
    SequenceHandle& appendCallback(std::function<void()> fn);
    SequenceHandle& appendCallback(CallbackOwner owner, std::function<void()> fn);
    SequenceHandle& insertCallback(float at, std::function<void()> fn);
    SequenceHandle& insertCallback(float at, CallbackOwner owner, std::function<void()> fn);

    // Timeline length in seconds.
    float timelineLength() const;
};

}  // namespace qv
