#pragma once
// The thirteen states of the runner. Each one starts its animator trigger and
// switches the effect rig's panels, holds, blades and miss effect; the hit
// states end on their animation, the holds when the character logic picks
// another state.

#include "level/character/runner_animation_state.h"

namespace qv::game {

class RunAnimationState : public RunnerAnimationState {
  public:
    using RunnerAnimationState::RunnerAnimationState;
    void OnStart() override;
};

// A tap on one lane; the attack behaviour of its animator sub-machine adds the blade.
class SideHitAnimationState : public RunnerAnimationState {
  public:
    SideHitAnimationState(AnimationStateController& controller, Ref<Animator> animator, int side);
    void OnStart() override;
    void OnEnd() override;
    // Shows blade `bladeIndex` at `delay` / 1.5 s of state time.
    void AddBladeEffectEvent(float delay, int bladeIndex);

    int hitBladeEffectIndex = -1;  // none until the animator picked a variant

  private:
    int side_;
};
class LeftHitAnimationState : public SideHitAnimationState {
  public:
    LeftHitAnimationState(AnimationStateController& c, Ref<Animator> a)
        : SideHitAnimationState(c, std::move(a), Left) {}
};
class RightHitAnimationState : public SideHitAnimationState {
  public:
    RightHitAnimationState(AnimationStateController& c, Ref<Animator> a)
        : SideHitAnimationState(c, std::move(a), Right) {}
};

class MidHitAnimationState : public RunnerAnimationState {
  public:
    using RunnerAnimationState::RunnerAnimationState;
    void OnStart() override;
};

class BothHitAnimationState : public WatchingAnimationState {
  public:
    using WatchingAnimationState::WatchingAnimationState;
    void OnStart() override;
    void OnEnd() override;

  protected:
    void OnWatch() override;
};

// A hold on one lane: the whirl of that hand's weapon, its panel pressed.
class SideContinuousAnimationState : public RunnerAnimationState {
  public:
    SideContinuousAnimationState(AnimationStateController& controller, Ref<Animator> animator,
                                 int side);
    void OnStart() override;
    void OnEnd() override;

  private:
    int side_;
};
class LeftContinuousAnimationState : public SideContinuousAnimationState {
  public:
    LeftContinuousAnimationState(AnimationStateController& c, Ref<Animator> a)
        : SideContinuousAnimationState(c, std::move(a), Left) {}
};
class RightContinuousAnimationState : public SideContinuousAnimationState {
  public:
    RightContinuousAnimationState(AnimationStateController& c, Ref<Animator> a)
        : SideContinuousAnimationState(c, std::move(a), Right) {}
};

class BothContinuousAnimationState : public RunnerAnimationState {
  public:
    using RunnerAnimationState::RunnerAnimationState;
    void OnStart() override;
    void OnEnd() override;
};

// A tap on one lane while the other lane is held: `held` is the holding side.
class HitWhileHoldingAnimationState : public WatchingAnimationState {
  public:
    HitWhileHoldingAnimationState(AnimationStateController& controller, Ref<Animator> animator,
                                  int held);
    void OnStart() override;
    void OnEnd() override;

  protected:
    void OnWatch() override;

  private:
    int held_;
};
class LeftHitWhenRightContinuousAnimationState : public HitWhileHoldingAnimationState {
  public:
    LeftHitWhenRightContinuousAnimationState(AnimationStateController& c, Ref<Animator> a)
        : HitWhileHoldingAnimationState(c, std::move(a), Right) {}
};
class RightHitWhenLeftContinuousAnimationState : public HitWhileHoldingAnimationState {
  public:
    RightHitWhenLeftContinuousAnimationState(AnimationStateController& c, Ref<Animator> a)
        : HitWhileHoldingAnimationState(c, std::move(a), Left) {}
};

class MissAnimationState : public WatchingAnimationState {
  public:
    using WatchingAnimationState::WatchingAnimationState;
    void OnStart() override;
    void OnEnd() override;

    bool isMissEnd = false;
    bool isAddEvent = false;

  protected:
    void OnWatch() override;
};

class OverIdleAnimationState : public RunnerAnimationState {
  public:
    using RunnerAnimationState::RunnerAnimationState;
    void OnStart() override;
    void OnEnd() override;
};

class ReviveAnimationState : public WatchingAnimationState {
  public:
    using WatchingAnimationState::WatchingAnimationState;
    void OnStart() override;

    bool isReviveEnd = false;

  protected:
    void OnWatch() override;
};

}  // namespace qv::game
