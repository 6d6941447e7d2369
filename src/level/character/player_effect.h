#pragma once
// The runner's effect rig, put under the character's model: the two click
// panels under the lanes (one effect per panel state), the lane beat effects
// with their Perfect companions, the blades of the hits, the whirls of the
// holds, the miss, revive, boss, diamond, star and bomb effects, and the
// point the chase camera follows.
//
// Panels show and hide by layer: the level camera draws layer 0, not 10.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/anim/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"

namespace qv::game {

// What the colour-theme controller offers the rig: lists of particle effects
// whose colours follow the theme. Unset hooks mean there is no controller.
struct ThemeParticleHooks {
    std::function<bool()> exists;
    std::function<void(ParticleSystem&)> addParticle;  // its particle list
    std::function<void(ParticleSystem&)> addTest;      // its test list
    std::function<void(ParticleSystem&)> removeParticle;
    std::function<void()> clearTest;
};

class PlayerEffect : public Component {
  public:
    static constexpr int kPanelLayerShown = 0;
    static constexpr int kPanelLayerHidden = 10;
    static constexpr int kInkWashScene = 2012;

    // Template fields.
    ObjectId cameraTarget{};
    std::array<Ref<ParticleSystem>, 2> bossExplodeEffect{};  // 0 a hit, 1 a finished boss
    std::array<Ref<ParticleSystem>, 4> beatEffect{};  // 0 left, 1 right; 2, 3 Perfect companions
    std::array<ObjectId, 2> whirlWeaponEffect{};
    std::array<ObjectId, 2> clickPanel{};
    // 0-2 left variants, 3-5 right variants, 6 and 8 two-handed, 7 left during
    // a right hold, 9 right during a left hold.
    std::array<ObjectId, 10> hitBladeEffect{};
    ObjectId missEffect{};
    Ref<ParticleSystem> diamondBeatTF, starBeatTF, bombTransform;
    std::string reviveName = "Effect/ReviveParticles";

    // Run-time state.
    std::array<ObjectId, 8> clickPanelEffect{};  // state + 4 x side
    ObjectId reviveEffect{};
    int clickPanelStateNum = 4;
    bool isClickPanelFadeOut = false;
    short maxPerfectBeatEffectParticleNum = 60, minPerfectBeatEffectParticleNum = 40;
    short maxGoodBeatEffectParticleNum = 24, minGoodBeatEffectParticleNum = 16;
    std::array<glm::vec3, 2> beatEffectOriginalPos{};
    std::array<float, 2> orignalClickPanelSize{};

    // Where the colour-theme controller is reached; the level points it at the real one.
    static ThemeParticleHooks& themeHooks();

    void ClickPanelSetState(int index, int state);
    Routine ClickPanelFadeIn();
    Routine ClickPanelFadeOut();
    void ExpandClickPanel();
    void ResetClickPanelSize();
    void SetBeatEffectLoop(int index, bool isLoop, bool dontPlay);
    void ResumeBeatEffectPos(int index);
    void ModifyBeatEffectNum(int index, bool isPerfect, bool isHold);
    void HideBeatEffect(int index);
    void SetBeatEffectPos(int index, float x, float y, float z);
    void ShowBladeEffect(int index);
    void HideBladeEffect(int index);
    void ShowWhirlWeaponEffect(int index);
    void HideWhirlWeaponEffect(int index);
    void ShowMissEffect(bool value);
    void PlayReviveEffect();
    void SetDiamondBeatEffectPos(float x, float y, float z);
    void SetStarBeatEffectPos(float x, float y, float z);
    void SetBombEffectPos(float x, float y, float z);
    void PlayBossExplode(float x, float y, float z, int index);

    // The idle ring particle of a side (0 left, 1 right), or none.
    ParticleSystem* IdlePanelParticle(int side) const;
    Object* Obj(ObjectId id) const;

    void onCreate() override;
    void onDestroy() override;

  private:
    std::vector<ParticleSystem*> themed_;  // handed to the colour controller; not owned
    void applySceneTuning();
    void registerThemeColours();
    void applyInkWash();
    void setIdlePanelAlpha(float alpha);
    float idlePanelAlpha() const;
    static bool beatEffectsOn();
};

}  // namespace qv::game
