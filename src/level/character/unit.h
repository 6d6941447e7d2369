#pragma once
// The logic of a character of the level, owned by the UnitInfo component on
// the character's root. It reaches the model's animator and the code-side
// animation states (AnimationStateController) and forwards effect requests to
// the character's effect rig. Player is the one kind in use.

#include <string_view>

#include "platform/anim/animator.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"

namespace qv {
class Transform;
}

namespace qv::game {

class AnimationStateController;
class RunnerAnimationState;
class UnitInfo;

enum class EUnitType : int { EUT_Player = 0 };
enum class UnitState : int { Normal = 0, Die = 1 };

class Unit {
  public:
    explicit Unit(UnitInfo& info);
    virtual ~Unit() = default;
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    // Takes the model's animator, adds and sets up the animation states, and
    // registers with UnitManager when the info asks for it.
    virtual void Init();
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    // Sets the animator's integer "Beat".
    virtual void PlayState(int state);
    // The animator's current state on layer 0 (invalid without an animator).
    virtual AnimatorStateInfo CurrentAnimatorStateInfo() const;
    virtual void OnDestroy() {}
    virtual void Revive() {}
    virtual void SetDead(bool dead) { SetIsDead(dead); }
    virtual void SetIsDead(bool dead) { mIsDead = dead; }
    virtual void OnDead() {}
    virtual void OnProcess() {}
    virtual void OnMessage(std::string_view /*type*/, std::string_view /*msg*/) {}

    int UnitID() const;
    EUnitType UnitType() const;
    UnitInfo* GetUnitInfo() const;
    Object* RootObject() const;
    Transform* Placement() const;
    Animator* GetAnimator() const { return mAnimator.get(); }
    AnimationStateController* AnimationStates() const;
    UnitState State() const;
    void SetState(UnitState state);
    bool IsDead() const { return mIsDead; }

    void SetAnimationState(RunnerAnimationState& state);
    // A hold of lane `line` (1 left, 2 right) goes on this frame.
    void InContinuousState(int line);
    // The run is lost; a bomb plays the same state as misses.
    void SetMissState(bool isBomb);
    bool IsMissOver(bool isBomb) const;
    void SetBeatEffectLoop(int line, bool isLoop, bool dontPlay);
    void FadeInOutClickPanel(bool isFadeIn);
    // Every hold, panel, beat and blade effect of both sides back to rest.
    void ResetEffect();
    void SetPosition(float x, float y, float z);
    void SetRotation(float x, float y, float z, float w);
    void PauseAnimation();
    void ResumeAnimation();
    // Cross-fades to a state over a tenth of the current state's length.
    void PlayAnim(std::string_view stateName);
    // Unregisters from UnitManager (the info calls it when destroyed).
    void Destory();

  protected:
    Ref<UnitInfo> mUnitInfo;
    ObjectId root_{};
    Ref<Animator> mAnimator;
    Ref<AnimationStateController> animationStateCtrl;
    bool mIsDead = false;
};

}  // namespace qv::game
