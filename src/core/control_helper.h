#pragma once
// Frame callbacks, delayed calls and routines for code that is not itself a
// component (windows and UI items borrow their scene object through it).
// Attach() finds or adds the helper on an object. Everything it stores names
// an owner and is dropped once that owner is gone; routines and delayed calls
// also end when the helper's object is destroyed or made inactive.
//
//   auto* helper = ControlHelper::Attach(&windowObject);
//   helper->OnUpdate.set(lifetime_, [this] { showNextHint(); });
//   helper->DoOnNextFrame(lifetime_, [this] { layout(); }).OnComplete([this] { reveal(); });
//   helper->DoCoroutine(lifetime_, countDown(5));

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/lifetime.h"
#include "platform/scene/routine.h"

namespace qv::game {

using UpdateControl = std::function<void()>;

// A callback together with the owner it belongs to.
class OwnedCallback {
  public:
    void set(CallbackOwner owner, UpdateControl fn);
    void clear();
    explicit operator bool() const { return static_cast<bool>(fn_); }
    // Runs the callback when its owner lives; forgets it once the owner is gone.
    void run(const World& world);

  private:
    CallbackOwner owner_{ObjectId{}};
    UpdateControl fn_;
};

class ControlHelper : public Component {
  public:
    using CustomCorutineAction = std::function<Routine()>;

    // The helper of target, added when it has none; none for no target.
    static ControlHelper* Attach(Object* target);

    OwnedCallback OnUpdate;      // every frame step
    OwnedCallback OnLateUpdate;  // every late step, after all frame steps

    // Runs nextAction on this helper's (frames + 1)-th frame step from now
    // (frames is at least 1), then the OnComplete action. Arming again replaces
    // a countdown in progress, its completion included.
    ControlHelper& DoOnNextFrame(CallbackOwner owner, std::function<void()> nextAction,
                                 int frames = 1);
    ControlHelper& OnComplete(std::function<void()> action);

    // Runs func once after `delay` seconds of game time. A second call before
    // the first fires replaces the stored function: every pending firing runs
    // the latest one.
    void DoInvoke(CallbackOwner owner, std::function<void()> func, float delay);

    // Runs the routine on this helper (which must be active).
    RoutineHandle DoCoroutine(CallbackOwner owner, Routine routine);
    // Waits waitSeconds of game time, then runs the latest stored postAction.
    RoutineHandle DoCoroutine(CallbackOwner owner, std::function<void()> postAction,
                              float waitSeconds);
    // Runs the routine that action returns, to its end.
    RoutineHandle DoCoroutine(CallbackOwner owner, CustomCorutineAction action);

    void onStep() override;
    void onLateStep() override;

  private:
    void CallInvoke();
    Routine CustomAction(float seconds);
    Routine DoCustomAction(CustomCorutineAction action);
    RoutineHandle start(CallbackOwner owner, Routine routine);

    OwnedCallback mOnInvoke_;
    OwnedCallback postCall_;
    OwnedCallback nextFrameCall_;
    OwnedCallback onNextCallComplete_;
    CallbackOwner nextFrameOwner_{ObjectId{}};
    int mCurFrame_ = 0;
    int mRecordFrame_ = 0;  // frames to count; 0 or below: nothing pending
};

}  // namespace qv::game
