#pragma once
// One code-side state of the runner. A state schedules timed events (animator
// triggers, cross-fades, effect switches) against its own clock, which starts
// at 0 when the state starts and grows after each frame's update; the states
// that end on an animation also watch the animator's layer-0 state.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class AnimationStateController;
class UnitInfo;

struct StateEvent {
    StateEvent(float start, std::function<void()> callback)
        : startTime(start), callBackFunc(std::move(callback)) {}
    float startTime = 0;  // seconds of state time
    std::function<void()> callBackFunc;
};

class RunnerAnimationState {
  public:
    static constexpr int Left = 0;
    static constexpr int Right = 1;
    static constexpr int Idle = 0;  // click-panel states
    static constexpr int Click = 1;
    static constexpr int Press = 2;

    RunnerAnimationState(AnimationStateController& controller, Ref<Animator> animator);
    virtual ~RunnerAnimationState() = default;
    RunnerAnimationState(const RunnerAnimationState&) = delete;
    RunnerAnimationState& operator=(const RunnerAnimationState&) = delete;

    virtual void OnStart();
    // Runs the events that are due, in order, then advances the state time.
    virtual void OnUpdate(float deltaTime);
    // Drops the events that did not run.
    virtual void OnEnd();

    void AddStateEvent(StateEvent stateEvent) { stateEventsList.push_back(std::move(stateEvent)); }
    void SetAnimatiorTrigger(std::string triggerName, float animationStartDelay);
    void AddAnimationStateEvent(std::string str, float transitionDuration, int layer,
                                float startTimeOffset, float animationStartDelay);

    float durationTime = 0;
    std::string animationName;
    AnimatorStateInfo animatorInfo;
    std::vector<StateEvent> stateEventsList;

  protected:
    UnitInfo* Info() const;
    // animatorInfo becomes the animator's layer-0 state (invalid without one).
    void Snapshot();
    AnimationStateController& animationStateCtrl;
    Ref<Animator> mAnimator;

  private:
    int starts_ = 0;  // counts starts and ends, so an event that restarts the state stops the walk
};

// A state that hands over once the animator moved from one of its states to another.
class WatchingAnimationState : public RunnerAnimationState {
  public:
    using RunnerAnimationState::RunnerAnimationState;
    void OnStart() override;
    // Base update, then lastStateInfo = animatorInfo and animatorInfo = the animator's now.
    void OnUpdate(float deltaTime) override;

    AnimatorStateInfo lastStateInfo;

  protected:
    bool MovedFromTo(std::string_view from, std::string_view to) const {
        return lastStateInfo.is(from) && animatorInfo.is(to);
    }
    // Called after each watch; the state may hand over from here.
    virtual void OnWatch() {}
};

}  // namespace qv::game
