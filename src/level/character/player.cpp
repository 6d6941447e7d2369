/*
 * Maps lane messages to animation states and moves the character through a follower kept for its
 * root object. OnMessage picks the next state from the message and the current state, so a tap can
 * be dropped during the other hand's hold, and a double tap during a hold gets a state of its own.
 * The state controller, animator and unit info may be absent, and the part of a call that needs
 * them is then skipped.
 */
#include "level/character/player.h"

#include "level/character/animation_state_controller.h"
#include "level/character/runner_controller.h"
#include "level/character/unit_info.h"
#include "platform/scene/object.h"

namespace qv::game {

Player::Player(UnitInfo& info) : Unit(info) {
    if (Object* text = info.object().find("Text"))
        if (auto* mesh = text->getComponent<TextMesh3D>()) {
            mTextMesh = mesh;
            mesh->text.clear();
        }
}

void Player::OnMessage(std::string_view type, std::string_view msg) {
    Unit::OnMessage(type, msg);
    if (type != "Input") return;
    AnimationStateController* c = animationStateCtrl.get();
    if (!c) return;
    const RunnerAnimationState* now = c->CurrentState();
    if (msg == "LeftDown" || msg == "RightDown") {
        const bool left = msg == "LeftDown";
        if (isBossing) {
            c->SetState(*c->MidHit_AnimationState);
            return;
        }
        // A tap on the other lane cannot cut a one-handed hold short.
        const RunnerAnimationState* blocking =
            left ? static_cast<RunnerAnimationState*>(c->RightContinuous_AnimationState.get())
                 : c->LeftContinuous_AnimationState.get();
        if (now == blocking) return;
        c->SetState(left ? static_cast<RunnerAnimationState&>(*c->LeftHit_AnimationState)
                         : *c->RightHit_AnimationState);
    } else if (msg == "DoubleDown") {
        // The second comparison keeps repeated double taps on the hold's own variant; without it
        // the next one would match neither hold and go to BothHit.
        if (now == c->RightContinuous_AnimationState.get() ||
            now == c->LeftHitWhenRightContinuous_AnimationState.get())
            c->SetState(*c->LeftHitWhenRightContinuous_AnimationState);
        else if (now == c->LeftContinuous_AnimationState.get() ||
                 now == c->RightHitWhenLeftContinuous_AnimationState.get())
            c->SetState(*c->RightHitWhenLeftContinuous_AnimationState);
        else
            c->SetState(*c->BothHit_AnimationState);
    }
}

// Looked up or added on first use and then kept, so even StopRun can be the call that adds it. The
// root object must exist by then.
SplineFollower& Player::Runner() {
    if (SplineFollower* follower = mRunControler.get()) return *follower;
    Object& root = *RootObject();
    SplineFollower& follower = root.getOrAddComponent<RunnerController>();
    mRunControler = &follower;
    return follower;
}

// Does not start a stopped runner; PlayRun does, and in turn leaves isBossing as it is.
void Player::SetSpeed(float speed) {
    Runner().speed = speed;
    isBossing = false;
}

void Player::PlayRun(float speed) {
    SplineFollower& runner = Runner();
    runner.speed = speed;
    runner.play();
}

void Player::StopRun() {
    Runner().stop();
}

void Player::SetInitAnimationState() {
    // StartRunAnimation recognises the pose by this same name, so the two strings must agree.
    if (Animator* a = mAnimator.get()) a->play("Armature|Idle1");
    if (UnitInfo* info = mUnitInfo.get()) info->ShowMissEffect(false);
}

// The two poses are left by animator triggers, whose names must match the animator's own spelling.
// Another pose, or no animator, goes through the state controller.
void Player::StartRunAnimation() {
    const AnimatorStateInfo now = CurrentAnimatorStateInfo();
    Animator* a = mAnimator.get();
    if (a && now.is("Armature|Idle1"))
        a->setTrigger("trunaround");
    else if (a && now.is("Armature|Weapons"))
        a->setTrigger("jump");
    else if (AnimationStateController* c = animationStateCtrl.get())
        c->SetState(*c->Run_AnimationState);
    if (UnitInfo* info = mUnitInfo.get()) info->ShowEarphoneEffects(false);
}

void Player::OverPlayerLongPress(int line) {
    if (AnimationStateController* c = animationStateCtrl.get()) {
        if (c->CurrentState() == c->BothContinuous_AnimationState.get())
            c->SetState(line == 1
                            ? static_cast<RunnerAnimationState&>(*c->RightContinuous_AnimationState)
                            : *c->LeftContinuous_AnimationState);
        else
            c->SetState(*c->Run_AnimationState);
    }
    SetBeatEffectLoop(line, false, true);
}

void Player::PlayReviveEffect() {
    if (UnitInfo* info = mUnitInfo.get()) info->PlayReviveEffect();
}

}  // namespace qv::game
