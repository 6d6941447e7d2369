#pragma once
// The runner's code-side state machine, on the model beside its animator:
// one object per state and exactly one current (none before the first
// SetState; the animator plays its own idle and pre-level poses until then).
// It also carries the attack behaviours of the animator's left, right and
// middle attack sub-machines: a fresh attack variant on entry, the blade of
// the hit, and back to Run when the animator leaves the attack.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "level/character/runner_animation_states.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class UnitInfo;

class AnimationStateController : public Component {
  public:
    // The animator sub-machines that carry the attack behaviours.
    static constexpr std::string_view kLeftAttack = "LeftAttack";
    static constexpr std::string_view kRightAttack = "RightAttack";
    static constexpr std::string_view kMidAttack = "MidAttack";

    std::unique_ptr<RunAnimationState> Run_AnimationState;
    std::unique_ptr<MidHitAnimationState> MidHit_AnimationState;
    std::unique_ptr<LeftHitAnimationState> LeftHit_AnimationState;
    std::unique_ptr<RightHitAnimationState> RightHit_AnimationState;
    std::unique_ptr<BothHitAnimationState> BothHit_AnimationState;
    std::unique_ptr<LeftContinuousAnimationState> LeftContinuous_AnimationState;
    std::unique_ptr<RightContinuousAnimationState> RightContinuous_AnimationState;
    std::unique_ptr<BothContinuousAnimationState> BothContinuous_AnimationState;
    std::unique_ptr<LeftHitWhenRightContinuousAnimationState>
        LeftHitWhenRightContinuous_AnimationState;
    std::unique_ptr<RightHitWhenLeftContinuousAnimationState>
        RightHitWhenLeftContinuous_AnimationState;
    std::unique_ptr<MissAnimationState> Miss_AnimationState;
    std::unique_ptr<OverIdleAnimationState> OverIdle_AnimationState;
    std::unique_ptr<ReviveAnimationState> Revive_AnimationState;

    // Takes the animator of this object and the UnitInfo of its parent, makes
    // the states and hooks the attack behaviours into the animator.
    void Init();
    // Ends the current state (it becomes lastState) and starts aState; a
    // paused animator plays again.
    void SetState(RunnerAnimationState& aState);
    RunnerAnimationState* CurrentState() const { return currentState; }
    RunnerAnimationState* LastState() const { return lastState; }
    bool IsCurrent(const RunnerAnimationState* state) const { return currentState == state; }
    UnitInfo* Info() const;
    Animator* GetAnimator() const { return _animator.get(); }

    // Plays a named sound of the states ("miss", "revive"). Replaceable so that
    // a preview or a test can hear it.
    std::function<void(const std::string&)> playSound;

    // The attack behaviours, as the animator calls them.
    void OnAttackMachineEnter(std::string_view machine);
    void OnAttackMachineExit(bool natural);

    void onStep() override;

  private:
    RunnerAnimationState* currentState = nullptr;
    RunnerAnimationState* lastState = nullptr;
    Ref<Animator> _animator;
    Ref<UnitInfo> uInfo;
};

}  // namespace qv::game
