#pragma once
// The player's character: turns the level driver's lane inputs into
// animation states, starts and stops the runner on the run path and plays the
// revive effect.

#include <string_view>

#include "level/character/unit.h"
#include "platform/anim/spline_follower.h"
#include "platform/render/text_mesh_3d.h"

namespace qv::game {

class Player : public Unit {
  public:
    explicit Player(UnitInfo& info);

    // "Input" with "LeftDown", "RightDown" or "DoubleDown"; other types are ignored.
    void OnMessage(std::string_view type, std::string_view msg) override;

    // The follower that moves the character along the run path: the first one
    // on the character's root (the run path's own kind derives from it), else
    // a new plain follower.
    SplineFollower& Runner();
    void SetSpeed(float speed);  // units per second; ends a boss stand
    void PlayRun(float speed);
    void StopRun();

    // Straight into the first idle pose, with the miss effect hidden.
    void SetInitAnimationState();
    // The run begins: turn round from the idle, jump from the weapon pose, or run.
    void StartRunAnimation();
    // The hold of lane `line` (1 left, 2 right) was let go.
    void OverPlayerLongPress(int line);
    void PlayReviveEffect();

    bool isBossing = false;  // the runner stands at a boss note

  private:
    Ref<SplineFollower> mRunControler;
    Ref<TextMesh3D> mTextMesh;
};

}  // namespace qv::game
