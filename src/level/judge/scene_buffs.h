#pragma once
// The buffs that three scenes bring: camera moves on holds and double taps
// (scene 2009), and beat-timed fading scenery and particle rings (scenes
// 2011 and 2013). Without their scene objects they do nothing.

#include <memory>
#include <string_view>
#include <vector>

#include "level/judge/buff.h"
#include "platform/scene/component_ref.h"

namespace qv {
class Material;
class ParticleSystem;
}  // namespace qv

namespace qv::game {

class Rotator;

class CameraMoveBuff : public Buff {
  public:
    struct ClickInfo {
        bool isLongPress = false;
        bool isDown = false;
        float downTime = 0;  // the note's begin time, s
    };

    using Buff::Buff;
    void OnCreate() override;
    void OnLeftAreaLongPressDown(NotePoint& nPoint) override;
    void OnRightAreaLongPressDown(NotePoint& nPoint) override;
    void OnLeftAreaLongPressUp() override;
    void OnRightAreaLongPressUp() override;
    void OnLeftAreaDown(NotePoint& nPoint) override;
    void OnRightAreaDown(NotePoint& nPoint) override;
    void OnJudgeBeatState(NotePoint& nPoint) override;
    void OnGameOver() override;

    ClickInfo leftInfo, rightInfo;

  private:
    void holdDown(ClickInfo& own, const ClickInfo& other, const NotePoint& nPoint, bool left);
    void holdUp(ClickInfo& own, const ClickInfo& other);
    void tapDown(ClickInfo& own, const ClickInfo& other, const NotePoint& nPoint);
};

// Every material of the renderers under one child object.
using MaterialGroup = std::vector<std::shared_ptr<Material>>;

class RandomShowWithBpmBuff : public Buff {
  public:
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr int kLeastShown = 3;
    static constexpr float kStripeAlpha = 0.6f;

    using Buff::Buff;
    void OnCreate() override;
    void OnBpmEvent() override;
    void OnMiss(NotePoint& nPoint) override;
    void OnGameOver() override;

    std::vector<MaterialGroup> randShowObj, objList2;
    Ref<Rotator> rotator;
    bool randShow = false;
    bool lastObjcetActiveBoolean = false;

  private:
    void hideAll();
};

class PlayAnimationWithBpmBuff : public Buff {
  public:
    static constexpr int kHiddenLayer = 10;
    static constexpr int kShownLayer = 1;

    using Buff::Buff;
    void OnCreate() override;
    void OnBpmEvent() override;
    void OnMiss(NotePoint& nPoint) override;
    void OnGameOver() override;

    bool randShow = false;
    std::vector<Ref<ParticleSystem>> particleSystemIdleTypeObjs, particleSystemActionTypeObjs;
    bool lastObjcetActiveBoolean = false;

  private:
    void rest();
};

// The buffs that a scene brings, in the order they are made.
std::vector<int> SceneBuffIds(int sceneId);
// The scene objects a scene buff looks for by name (a path below "dabao" for
// the camera buff's backdrop); the content check holds the scenes to them.
std::vector<std::string_view> SceneBuffObjectNames(int buffId);

// Fades the alpha of every material of a group to `target` over `duration`
// s in ten steps, as a routine of the level driver.
void FadeMaterialGroup(const MaterialGroup& group, float target, float duration);

}  // namespace qv::game
