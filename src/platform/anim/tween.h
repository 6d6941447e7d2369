#pragma once
// One timed animation: an optional delay, then `loops` runs of `duration`
// seconds, each eased. A ValueTween drives one value, a Sequence drives other
// tweens. The Tweens service makes and steps them; game code holds a
// TweenHandle, never a Tween.
//
// Position is time since creation in seconds, delay included. Seeking fires
// the callbacks it passes: onStart once, when the delay is over (start values
// are read then); onUpdate after every applied value; onLoop each time a loop
// ends (the last one too); onComplete at the end; onKill when the tween dies
// for any reason. Each callback names an owner and is skipped once it is gone.

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "platform/anim/easing.h"
#include "platform/scene/lifetime.h"

namespace qv {

class World;

enum class LoopType {
    Restart,      // every loop runs start to end
    Yoyo,         // odd loops run backwards, end to start
    Incremental,  // every loop continues from where the last one ended
};

// An owner that may be absent: absent owners never die.
using OptionalOwner = std::optional<CallbackOwner>;
inline bool ownerAlive(const OptionalOwner& owner, const World& world) {
    return !owner || owner->alive(world);
}

struct TweenCallback {
    OptionalOwner owner;
    std::function<void()> fn;
    explicit operator bool() const { return static_cast<bool>(fn); }
};

class Tween {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings, read when the tween starts (after its delay).
    float delay = 0;     // seconds before the first loop
    float duration = 0;  // seconds of one loop; 0 jumps to the end
    int loops = 1;       // -1 repeats until killed
    LoopType loopType = LoopType::Restart;
    Ease easing = Ease::OutQuad;
    EaseShape shape;
    bool relative = false;  // the end value is an offset from the start value
    bool unscaled = false;  // steps with unscaled time (menus while the game is paused)
    float timeScale = 1;    // multiplies the time this tween sees
    bool paused = false;
    std::string id;        // for killById
    OptionalOwner target;  // the tween dies with it
    TweenCallback onStart, onUpdate, onLoop, onComplete, onKill;

    bool started() const { return started_; }
    bool completed() const { return completed_; }
    bool killed() const { return killed_; }
    bool nested() const { return nested_; }
    double elapsed() const { return elapsed_; }
    // Loops finished so far.
    int completedLoops() const { return completedLoops_; }
    // delay + duration * loops, or infinity for endless tweens.
    double fullDuration() const;

    // Moves to a position, clamped to [0, fullDuration()], applying the value
    // and firing the callbacks passed on the way forward.
    void seek(double position);
    // seek(elapsed + seconds).
    void advance(double seconds) { seek(elapsed_ + seconds); }
    // Ends the tween: jumps to the end (an endless one to the end of its
    // current loop) and fires completion unless `complete` is false; then dies.
    void kill(bool complete);
    // Dies without completing, because its target is gone.
    void expire() { kill(false); }

  protected:
    explicit Tween(const World& world) : world_(&world) {}
    const World& world() const { return *world_; }
    void fire(TweenCallback& callback);

    // Reads start values; called once, when the delay is over.
    virtual void begin() {}
    // Shows the eased progress (0 start, 1 end; may leave 0..1 for back and
    // elastic curves) of loop number `loop` (0 first).
    virtual void apply(float eased, int loop) = 0;
    // The tween died: release whatever it drives.
    virtual void died() {}

  private:
    friend class Sequence;
    friend class Tweens;

    const World* world_;
    double elapsed_ = 0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool nested_ = false;  // driven by a sequence, not by the service
};

}  // namespace qv
