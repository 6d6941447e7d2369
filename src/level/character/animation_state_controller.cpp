/*
 * Drives the runner's animation through state objects, of which onStep updates the current one
 * with the frame time. Init has to run first: it finds the animator, builds the states and hooks
 * into the three attack machines. Changes of state go through SetState. The animator reports back
 * through the hooks: entering an attack picks its variant and schedules the blade, and a natural
 * leave returns to Run.
 */
#include "level/character/animation_state_controller.h"

#include "core/game_context.h"
#include "level/character/unit_info.h"
#include "platform/base/random.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"
#include "ui/sound.h"

namespace qv::game {

namespace {

constexpr std::string_view kRandomAttackId = "RandomAttackID";
constexpr int kAttackVariants = 3;

// A variant from 0 to 2 that differs from the last one.
int drawAttackVariant(int last) {
    int r = GameContext::exists() ? GameContext::current().random().rangeInclusive(0, 2) : 0;
    // A repeated draw moves on to the next variant and wraps: last 2 and draw 2 give (2 + 1) % 3 =
    // 0. Without a game context the draw is always 0, so the variants settle into alternating
    // between 1 and 0.
    if (r == last) r = (r + 1) % kAttackVariants;
    return r;
}

}  // namespace

UnitInfo* AnimationStateController::Info() const {
    return uInfo.get();
}

void AnimationStateController::Init() {
    _animator = object().getComponent<Animator>();
    Object* parent = object().parent();
    // Without a parent there is no UnitInfo, and Info() returns null.
    uInfo = parent ? parent->getComponent<UnitInfo>() : nullptr;
    // A player set before Init is kept; only an empty one gets the default.
    if (!playSound) playSound = [](const std::string& name) { GlobalFunc::PlaySound(name); };

    Ref<Animator> a = _animator;
    Run_AnimationState = std::make_unique<RunAnimationState>(*this, a);
    MidHit_AnimationState = std::make_unique<MidHitAnimationState>(*this, a);
    LeftHit_AnimationState = std::make_unique<LeftHitAnimationState>(*this, a);
    RightHit_AnimationState = std::make_unique<RightHitAnimationState>(*this, a);
    BothHit_AnimationState = std::make_unique<BothHitAnimationState>(*this, a);
    LeftContinuous_AnimationState = std::make_unique<LeftContinuousAnimationState>(*this, a);
    RightContinuous_AnimationState = std::make_unique<RightContinuousAnimationState>(*this, a);
    BothContinuous_AnimationState = std::make_unique<BothContinuousAnimationState>(*this, a);
    LeftHitWhenRightContinuous_AnimationState =
        std::make_unique<LeftHitWhenRightContinuousAnimationState>(*this, a);
    RightHitWhenLeftContinuous_AnimationState =
        std::make_unique<RightHitWhenLeftContinuousAnimationState>(*this, a);
    Miss_AnimationState = std::make_unique<MissAnimationState>(*this, a);
    OverIdle_AnimationState = std::make_unique<OverIdleAnimationState>(*this, a);
    Revive_AnimationState = std::make_unique<ReviveAnimationState>(*this, a);
    // LastState() has a valid answer before the first SetState, while CurrentState() is still
    // null.
    currentState = nullptr;
    lastState = Run_AnimationState.get();

    // Without an animator the states still exist, but no attack event arrives.
    if (Animator* animator = _animator.get()) {
        for (std::string_view machine : {kLeftAttack, kRightAttack, kMidAttack}) {
            animator->onMachineEnter(
                machine, *this, [this](const MachineEvent& e) { OnAttackMachineEnter(e.machine); });
            animator->onMachineLeave(
                machine, *this, [this](const MachineEvent& e) { OnAttackMachineExit(e.natural); });
        }
    }
}

// Passing the state that is already current ends it and starts it again, and lastState is then
// that same state. The new state is current before its OnStart runs, so IsCurrent already answers
// for it there.
void AnimationStateController::SetState(RunnerAnimationState& aState) {
    if (currentState) {
        currentState->OnEnd();
        lastState = currentState;
    }
    currentState = &aState;
    aState.OnStart();
    if (Animator* animator = _animator.get(); animator && animator->speed() == 0)
        animator->setSpeed(1);
}

void AnimationStateController::OnAttackMachineEnter(std::string_view machine) {
    Animator* animator = _animator.get();
    if (!animator) return;
    // The animator's integer doubles as the memory of the last variant, shared by all three
    // machines.
    const int r = drawAttackVariant(animator->getInteger(kRandomAttackId));
    animator->setInteger(kRandomAttackId, r);
    // The first variant's swing lands sooner.
    const float delay = r == 0 ? 0.022f : 0.044f;
    // Left blades use indexes 0 to 2 and right blades 3 to 5: variant 2 on the right is blade 5
    // after 0.044. The middle attack gets a variant but no blade from here.
    if (machine == kLeftAttack && LeftHit_AnimationState)
        LeftHit_AnimationState->AddBladeEffectEvent(delay, r);
    else if (machine == kRightAttack && RightHit_AnimationState)
        RightHit_AnimationState->AddBladeEffectEvent(delay, r + 3);
}

void AnimationStateController::OnAttackMachineExit(bool natural) {
    // Only the attack's own end runs back; a new input cutting it short picks its state itself.
    if (natural && Run_AnimationState) SetState(*Run_AnimationState);
}

void AnimationStateController::onStep() {
    if (currentState) currentState->OnUpdate(time().deltaTime);
}

}  // namespace qv::game
