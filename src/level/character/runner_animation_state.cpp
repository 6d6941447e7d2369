#include "level/character/runner_animation_state.h"

#include <utility>

#include "level/character/animation_state_controller.h"

namespace qv::game {

RunnerAnimationState::RunnerAnimationState(AnimationStateController& controller,
                                           Ref<Animator> animator)
    : animationStateCtrl(controller), mAnimator(std::move(animator)) {}

UnitInfo* RunnerAnimationState::Info() const {
    return animationStateCtrl.Info();
}

void RunnerAnimationState::Snapshot() {
    Animator* animator = mAnimator.get();
    animatorInfo = animator ? animator->currentState(0) : AnimatorStateInfo{};
}

void RunnerAnimationState::OnStart() {
    ++starts_;
    durationTime = 0;
}

void RunnerAnimationState::OnUpdate(float deltaTime) {
    const int run = starts_;
    // Only the events there at the start of the walk: one added by an action
    // waits for the next update.
    std::size_t unseen = stateEventsList.size();
    for (std::size_t i = 0; unseen > 0 && i < stateEventsList.size(); --unseen) {
        if (stateEventsList[i].startTime > durationTime) {
            ++i;
            continue;
        }
        std::function<void()> action = std::move(stateEventsList[i].callBackFunc);
        stateEventsList.erase(stateEventsList.begin() + static_cast<std::ptrdiff_t>(i));
        if (action) action();
        // The action ended or restarted this state: its events and clock are new.
        if (run != starts_) return;
    }
    durationTime += deltaTime;
}

void RunnerAnimationState::OnEnd() {
    ++starts_;
    stateEventsList.clear();
}

void RunnerAnimationState::SetAnimatiorTrigger(std::string triggerName, float animationStartDelay) {
    AddStateEvent({animationStartDelay, [animator = mAnimator, name = std::move(triggerName)] {
                       if (Animator* a = animator.get()) a->setTrigger(name);
                   }});
}

void RunnerAnimationState::AddAnimationStateEvent(std::string str, float transitionDuration,
                                                  int layer, float startTimeOffset,
                                                  float animationStartDelay) {
    animationName = std::move(str);
    AddStateEvent({animationStartDelay, [this, transitionDuration, layer, startTimeOffset] {
                       if (Animator* a = mAnimator.get())
                           a->crossFade(animationName, transitionDuration, startTimeOffset, layer);
                   }});
}

void WatchingAnimationState::OnStart() {
    RunnerAnimationState::OnStart();
    // A snapshot left from an earlier run of this state must not count as the
    // previous frame of this one.
    animatorInfo = {};
    lastStateInfo = {};
}

void WatchingAnimationState::OnUpdate(float deltaTime) {
    const bool wasCurrent = animationStateCtrl.IsCurrent(this);
    RunnerAnimationState::OnUpdate(deltaTime);
    if (!wasCurrent || !animationStateCtrl.IsCurrent(this)) return;
    lastStateInfo = animatorInfo;
    Snapshot();
    OnWatch();
}

}  // namespace qv::game
