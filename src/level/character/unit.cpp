/*
 * Gives game logic one handle on a character: its UnitInfo, the model's Animator and the
 * AnimationStateController that runs the runner states. The constructor only keeps the info and
 * its object's id; Init has to run before the animation calls do anything, as it finds the
 * animator and sets up the controller. Methods fetch their target through a ref at each call and
 * do nothing, or return a default, when it is empty. Callers name lanes by line, 1 being left,
 * while UnitInfo takes sides 0 and 1.
 */
#include "level/character/unit.h"

#include <glm/gtc/quaternion.hpp>

#include "level/character/animation_state_controller.h"
#include "level/character/unit_info.h"
#include "level/character/unit_manager.h"
#include "platform/scene/world.h"

namespace qv::game {

Unit::Unit(UnitInfo& info) : mUnitInfo(&info), root_(info.objectId()) {}

UnitInfo* Unit::GetUnitInfo() const {
    return mUnitInfo.get();
}

AnimationStateController* Unit::AnimationStates() const {
    return animationStateCtrl.get();
}

void Unit::Init() {
    UnitInfo* info = mUnitInfo.get();
    if (!info) return;
    if (Object* model = info->ModelObject()) {
        mAnimator = model->getComponent<Animator>();
        auto& states = model->getOrAddComponent<AnimationStateController>();
        states.Init();
        animationStateCtrl = &states;
    }
    // Outside the model test, so a unit without a model is still added to the manager.
    if (info->initialization) UnitManager::Instance().Add(*this);
}

void Unit::PlayState(int state) {
    if (Animator* a = mAnimator.get()) a->setInteger("Beat", state);
}

AnimatorStateInfo Unit::CurrentAnimatorStateInfo() const {
    Animator* a = mAnimator.get();
    return a ? a->currentState(0) : AnimatorStateInfo{};
}

int Unit::UnitID() const {
    UnitInfo* info = mUnitInfo.get();
    return info ? info->UnitID : 0;
}

EUnitType Unit::UnitType() const {
    UnitInfo* info = mUnitInfo.get();
    return info ? info->UnitType : EUnitType::EUT_Player;
}

Object* Unit::RootObject() const {
    UnitInfo* info = mUnitInfo.get();
    return info ? info->world().get(root_) : nullptr;
}

Transform* Unit::Placement() const {
    Object* root = RootObject();
    return root ? &root->transform() : nullptr;
}

// Normal is also the answer without an info, so it does not prove that the unit exists.
UnitState Unit::State() const {
    UnitInfo* info = mUnitInfo.get();
    return info ? info->State : UnitState::Normal;
}

void Unit::SetState(UnitState state) {
    if (UnitInfo* info = mUnitInfo.get()) info->State = state;
}

void Unit::SetAnimationState(RunnerAnimationState& state) {
    if (AnimationStateController* c = animationStateCtrl.get()) c->SetState(state);
}

void Unit::InContinuousState(int line) {
    SetBeatEffectLoop(line, true, false);
    AnimationStateController* c = animationStateCtrl.get();
    if (!c) return;
    const RunnerAnimationState* now = c->CurrentState();
    const bool left = line == 1;
    if (now == c->BothContinuous_AnimationState.get()) return;
    // A left tap during a right hold still counts as the right hold.
    if (now == c->RightContinuous_AnimationState.get() ||
        now == c->LeftHitWhenRightContinuous_AnimationState.get()) {
        if (left) c->SetState(*c->BothContinuous_AnimationState);
        return;
    }
    if (now == c->LeftContinuous_AnimationState.get() ||
        now == c->RightHitWhenLeftContinuous_AnimationState.get()) {
        if (!left) c->SetState(*c->BothContinuous_AnimationState);
        return;
    }
    // The two states have different classes, so one is cast to the shared base to give the
    // conditional a common type.
    c->SetState(left ? static_cast<RunnerAnimationState&>(*c->LeftContinuous_AnimationState)
                     : *c->RightContinuous_AnimationState);
}

void Unit::SetMissState(bool /*isBomb*/) {
    if (AnimationStateController* c = animationStateCtrl.get())
        c->SetState(*c->Miss_AnimationState);
}

// False before the first miss has ended. Afterwards it stays true until the next miss starts and
// clears the flag.
bool Unit::IsMissOver(bool /*isBomb*/) const {
    AnimationStateController* c = animationStateCtrl.get();
    return c && c->Miss_AnimationState && c->Miss_AnimationState->isMissEnd;
}

void Unit::SetBeatEffectLoop(int line, bool isLoop, bool dontPlay) {
    if (UnitInfo* info = mUnitInfo.get())
        info->SetBeatEffectLoop(line == 1 ? 0 : 1, isLoop, dontPlay);
}

void Unit::FadeInOutClickPanel(bool isFadeIn) {
    if (UnitInfo* info = mUnitInfo.get()) info->ClickPanelFadeInOut(isFadeIn);
}

void Unit::ResetEffect() {
    UnitInfo* info = mUnitInfo.get();
    if (!info) return;
    for (int side : {0, 1}) {
        info->HideWhirlWeaponEffect(side);
        info->ClickPanelSetState(side, 0);
        info->HideBeatEffect(side);
        // Covers blades 0 to 5, three for each side: side 1 with variant 2 gives 5. Blades 6 to 9
        // are hidden by the states that show them, when they end.
        for (int variant = 0; variant < 3; ++variant) info->HideBladeEffect(3 * side + variant);
    }
}

void Unit::SetPosition(float x, float y, float z) {
    if (Transform* t = Placement()) t->setPosition({x, y, z});
}

void Unit::SetRotation(float x, float y, float z, float w) {
    // The glm constructor takes w first, unlike the parameter order here.
    if (Transform* t = Placement()) t->setRotation(glm::quat(w, x, y, z));
}

void Unit::PauseAnimation() {
    if (Animator* a = mAnimator.get()) a->setSpeed(0);
}

// Sets the speed to 1, not to the value it had before the pause.
void Unit::ResumeAnimation() {
    if (Animator* a = mAnimator.get()) a->setSpeed(1);
}

void Unit::PlayAnim(std::string_view stateName) {
    // The fade scales with the state being left: a length of 2 gives a transition of 0.2.
    if (Animator* a = mAnimator.get()) a->crossFade(stateName, 0.1f * a->currentState(0).length);
}

void Unit::Destory() {
    UnitManager::Instance().Destroy(*this);
}

}  // namespace qv::game
