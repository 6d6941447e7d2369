/*
 * Defines what the runner's states do when they start, while they watch the animator and when they
 * end. An OnStart resets the clock through its base and queues triggers and effect switches as
 * timed events, which run from the first OnUpdate on and not inside OnStart. An OnEnd drops what
 * is still queued and, where the state showed effects, switches them off. Some watching states
 * hand over through the controller's SetState; the holds wait for a call from outside. Info() can
 * be null, which the small helpers at the top absorb.
 */
#include "level/character/runner_animation_states.h"

#include <string>

#include "level/character/animation_state_controller.h"
#include "level/character/unit_info.h"
#include "resources/const.h"

namespace qv::game {

namespace {

// Blade effects of the rig by hit.
constexpr int kBothBladeA = 6;
// The two-handed pair is 6 and 8, not a continuous range: 7 and 9 belong to taps made during a
// hold.
constexpr int kBothBladeB = 8;
constexpr int kLeftWhileRightHeldBlade = 7;
constexpr int kRightWhileLeftHeldBlade = 9;
// Seconds of state time until a blade of a two-handed or a held hit shows.
constexpr float kHeldHitBladeDelay = 0.0444f;

void panel(UnitInfo* info, int side, int state) {
    if (info) info->ClickPanelSetState(side, state);
}
void whirl(UnitInfo* info, int side, bool show) {
    if (!info) return;
    if (show)
        info->ShowWhirlWeaponEffect(side);
    else
        info->HideWhirlWeaponEffect(side);
}
// A negative index means that no blade was picked, so callers can pass hitBladeEffectIndex without
// testing it.
void blade(UnitInfo* info, int index, bool show) {
    if (!info || index < 0) return;
    if (show)
        info->ShowBladeEffect(index);
    else
        info->HideBladeEffect(index);
}

}  // namespace

void RunAnimationState::OnStart() {
    RunnerAnimationState::OnStart();
    animationName = "Armature|Run1";
    Snapshot();
    // A hit's animator attack goes back to running by itself.
    const RunnerAnimationState* ended = animationStateCtrl.LastState();
    const auto& c = animationStateCtrl;
    // MidHit is not in this list, so running after it, after a hold or after a revive does send
    // the trigger.
    if (ended != c.BothHit_AnimationState.get() && ended != c.LeftHit_AnimationState.get() &&
        ended != c.RightHit_AnimationState.get())
        SetAnimatiorTrigger("AnyToRun", 0);
}

SideHitAnimationState::SideHitAnimationState(AnimationStateController& controller,
                                             Ref<Animator> animator, int side)
    : RunnerAnimationState(controller, std::move(animator)), side_(side) {}

void SideHitAnimationState::OnStart() {
    RunnerAnimationState::OnStart();
    SetAnimatiorTrigger(side_ == Left ? "LeftAttack" : "RightAttack", 0);
}

// The base end drops a blade event that has not run yet, so no blade can appear after it was
// hidden here.
void SideHitAnimationState::OnEnd() {
    RunnerAnimationState::OnEnd();
    panel(Info(), side_, Idle);
    blade(Info(), hitBladeEffectIndex, false);
}

// The time counts from the start of the state, not from this call: a delay of 0.3 is due at 0.2 s.
// If the clock is already past that, the blade shows in the next update.
void SideHitAnimationState::AddBladeEffectEvent(float delay, int bladeIndex) {
    hitBladeEffectIndex = bladeIndex;
    AddStateEvent({delay / 1.5f, [this, bladeIndex] { blade(Info(), bladeIndex, true); }});
}

void MidHitAnimationState::OnStart() {
    RunnerAnimationState::OnStart();
    SetAnimatiorTrigger("MidAttack", 0);
}

void BothHitAnimationState::OnStart() {
    WatchingAnimationState::OnStart();
    // With updates of 1/60 s the clock reads 0, 0.017, 0.033 and 0.05, so the blades show in the
    // fourth update. The trigger below is queued later but is due at 0, so it runs first.
    AddStateEvent({kHeldHitBladeDelay, [this] {
                       blade(Info(), kBothBladeA, true);
                       blade(Info(), kBothBladeB, true);
                   }});
    SetAnimatiorTrigger("BothHand1", 0);
}

// Both names must be seen in successive updates; a detour through a third animator state does not
// count as the move.
void BothHitAnimationState::OnWatch() {
    if (MovedFromTo("Armature|BothHand1", "Armature|Run1"))
        animationStateCtrl.SetState(*animationStateCtrl.Run_AnimationState);
}

void BothHitAnimationState::OnEnd() {
    WatchingAnimationState::OnEnd();
    blade(Info(), kBothBladeA, false);
    blade(Info(), kBothBladeB, false);
}

SideContinuousAnimationState::SideContinuousAnimationState(AnimationStateController& controller,
                                                           Ref<Animator> animator, int side)
    : RunnerAnimationState(controller, std::move(animator)), side_(side) {}

void SideContinuousAnimationState::OnStart() {
    RunnerAnimationState::OnStart();
    AddStateEvent({0, [this] {
                       whirl(Info(), side_, true);
                       panel(Info(), side_, Press);
                   }});
    // BothContinuousAnimationState tests for these two animation names to learn which hand was
    // holding, so they must stay the same in both places.
    animationName = side_ == Left ? "Armature|Attack4Mirror" : "Armature|Attack4";
    SetAnimatiorTrigger(side_ == Left ? "Attack4L_in" : "Attack4R_in", 0);
}

void SideContinuousAnimationState::OnEnd() {
    RunnerAnimationState::OnEnd();
    whirl(Info(), side_, false);
    panel(Info(), side_, Idle);
}

void BothContinuousAnimationState::OnStart() {
    RunnerAnimationState::OnStart();
    AddStateEvent({0, [this] {
                       for (int side : {Left, Right}) {
                           whirl(Info(), side, true);
                           panel(Info(), side, Press);
                       }
                   }});
    animationName = "Armature|Attack4_Both";
    // The base OnStart does not refresh animatorInfo, so the tests below need this snapshot to see
    // what the animator is playing now.
    Snapshot();
    // From a one-handed hold the animator blends into the two-handed one.
    if (animatorInfo.is("Armature|Attack4Mirror"))
        SetAnimatiorTrigger("Attack4L-R_in", 0);
    else if (animatorInfo.is("Armature|Attack4"))
        SetAnimatiorTrigger("Attack4R-L_in", 0);
    else
        SetAnimatiorTrigger("AnyToAttack4Both", 0);
}

// Clears both hands even if one lane stays held: a one-handed hold that follows switches its own
// side on again in its first update.
void BothContinuousAnimationState::OnEnd() {
    RunnerAnimationState::OnEnd();
    for (int side : {Left, Right}) {
        whirl(Info(), side, false);
        panel(Info(), side, Idle);
    }
}

HitWhileHoldingAnimationState::HitWhileHoldingAnimationState(AnimationStateController& controller,
                                                             Ref<Animator> animator, int held)
    : WatchingAnimationState(controller, std::move(animator)), held_(held) {}

void HitWhileHoldingAnimationState::OnStart() {
    WatchingAnimationState::OnStart();
    AddStateEvent({0, [this] {
                       whirl(Info(), held_, true);
                       panel(Info(), held_, Press);
                   }});
    const int bladeIndex = held_ == Right ? kLeftWhileRightHeldBlade : kRightWhileLeftHeldBlade;
    AddStateEvent({kHeldHitBladeDelay, [this, bladeIndex] { blade(Info(), bladeIndex, true); }});
    // A second tap during the same hold makes this state follow itself, and then it sends the
    // AnyTo trigger.
    const bool again = animationStateCtrl.LastState() == this;
    if (held_ == Right)
        SetAnimatiorTrigger(again ? "AnyToAttack4_1" : "Attack4_1R", 0);
    else
        SetAnimatiorTrigger(again ? "AnyToAttack4Mirror_1" : "Attack4_1L", 0);
}

// Goes back to the one-handed hold of the side still held, not to running.
void HitWhileHoldingAnimationState::OnWatch() {
    if (held_ == Right && MovedFromTo("Armature|Attack4_1", "Armature|Attack4"))
        animationStateCtrl.SetState(*animationStateCtrl.RightContinuous_AnimationState);
    else if (held_ == Left && MovedFromTo("Armature|Attack4Mirror_1", "Armature|Attack4Mirror"))
        animationStateCtrl.SetState(*animationStateCtrl.LeftContinuous_AnimationState);
}

void HitWhileHoldingAnimationState::OnEnd() {
    WatchingAnimationState::OnEnd();
    whirl(Info(), held_, false);
    // Sides are 0 and 1, so 1 - held_ is the tapping side: for Right (1) it gives Left (0). This
    // state never presses that panel itself but still resets it.
    panel(Info(), 1 - held_, Idle);
    panel(Info(), held_, Idle);
    blade(Info(), held_ == Right ? kLeftWhileRightHeldBlade : kRightWhileLeftHeldBlade, false);
}

void MissAnimationState::OnStart() {
    WatchingAnimationState::OnStart();
    // Both flags are reset per run: isMissEnd so that an earlier miss does not count as over,
    // isAddEvent so that the effect is queued once in this run.
    isMissEnd = false;
    isAddEvent = false;
    animationName = "Armature|Miss";
    SetAnimatiorTrigger("Miss", 0);
    if (animationStateCtrl.playSound) animationStateCtrl.playSound(std::string(Const::Sound_Miss));
}

void MissAnimationState::OnWatch() {
    if (!isAddEvent && animatorInfo.is("Armature|Miss")) {
        isAddEvent = true;
        // A tenth of a second of the animation in, however fast it plays.
        const float speed = animatorInfo.speed > 0 ? animatorInfo.speed : 1;
        // At speed 2 the event is due at 0.05 s on the state's clock. A speed of 0 or less counts
        // as 1, which keeps the division valid.
        AddStateEvent({0.1f / speed, [this] {
                           if (UnitInfo* info = Info()) info->ShowMissEffect(true);
                       }});
    }
    if (MovedFromTo("Armature|Miss", "Armature|Idle3"))
        animationStateCtrl.SetState(*animationStateCtrl.OverIdle_AnimationState);
}

// Set however the state ends, by its own hand-over or by another state being picked. The miss
// effect stays on here; OverIdleAnimationState hides it when it ends.
void MissAnimationState::OnEnd() {
    WatchingAnimationState::OnEnd();
    isMissEnd = true;
}

// Sends no trigger, because the miss state hands over only once the animator is already in this
// animation.
void OverIdleAnimationState::OnStart() {
    RunnerAnimationState::OnStart();
    animationName = "Armature|Idle3";
}

void OverIdleAnimationState::OnEnd() {
    RunnerAnimationState::OnEnd();
    if (UnitInfo* info = Info()) info->ShowMissEffect(false);
}

void ReviveAnimationState::OnStart() {
    WatchingAnimationState::OnStart();
    isReviveEnd = false;
    animationName = "Armature|Revive";
    SetAnimatiorTrigger("Revive", 0);
    Animator* animator = mAnimator.get();
    // Without an animator or this animation the move watched for in OnWatch could never be seen,
    // so the revive counts as ended at once.
    if (!animator || !animator->hasState(0, animationName)) isReviveEnd = true;
    if (animationStateCtrl.playSound)
        animationStateCtrl.playSound(std::string(Const::Sound_Revive));
}

// Only raises the flag; unlike the other watching states it leaves the choice of the next state to
// whoever reads it.
void ReviveAnimationState::OnWatch() {
    if (MovedFromTo("Armature|Revive", "Armature|Run1")) isReviveEnd = true;
}

}  // namespace qv::game
