#pragma once
// The character's root component: its fixed references (model, effect
// objects, weapons), the logic object it makes (a Player for the player's
// character) and the weapon and head-ornament mounting. Effect requests of
// the level reach the effect rig through it.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "level/character/player_effect.h"
#include "level/character/unit.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"

namespace qv::game {

class WeaponData;

class UnitInfo : public Component {
  public:
    // Template fields.
    int UnitID = 1001;
    ObjectId Model{};  // carries the animator; its children are the rig's bones
    EUnitType UnitType = EUnitType::EUT_Player;
    UnitState State = UnitState::Normal;
    bool initialization = false;            // register with UnitManager when initialised
    ObjectId tailEffect{};                  // the fever tail, may be absent
    std::array<ObjectId, 2> bodyEffects{};  // the earphone glows; entry 0 may be absent

    // Run-time state.
    std::unique_ptr<Unit> mUnit;
    Ref<PlayerEffect> playerEffect;
    ObjectId lWeaponObj{}, rWeaponObj{};
    std::map<std::string, ObjectId, std::less<>> buffEffectObjs;

    UnitInfo();
    ~UnitInfo() override;

    Object* ModelObject() const;
    Object* ModelChild(std::string_view name) const;

    // The first PlayerEffect below the model; call once the rig is under it.
    void SetPlayerEffect();
    void AddBuffEffect(const std::string& name);
    void ShowBuffEffect(std::string_view name, bool isShow);
    void ShowTailEffect(bool value);
    void ShowEarphoneEffects(bool value);

    void SetWeapons(const WeaponData* wData);
    void SetWeapon(bool isLeft, const std::string& weaponName, const std::string& postfix);
    void PlayWeaponAniamtion(Object& weapon);
    void HideWeaponEffect() { weaponEffectsActive(false); }
    void ShowWeaponEffect() { weaponEffectsActive(true); }
    void SetOrnament();

    // Effect rig requests (nothing happens without a rig).
    void ClickPanelFadeInOut(bool isIn);
    void HideWhirlWeaponEffect(int index);
    void ShowWhirlWeaponEffect(int index);
    void ClickPanelSetState(int index, int state);
    void HideBeatEffect(int index);
    void ShowBladeEffect(int index);
    void HideBladeEffect(int index);
    void PlayReviveEffect();
    void ShowMissEffect(bool value);
    void SetBeatEffectLoop(int index, bool isLoop, bool dontPlay);
    void SetBeatEffectPos(int index, float x, float y, float z);
    void ShowDiamondBeatEffect(float x, float y, float z);
    void ShowStarBeatEffect(float x, float y, float z);
    void ShowBombEffect(float x, float y, float z);
    void ShowBossExplodeEffect(float x, float y, float z, int index);

    void onCreate() override;
    void onStep() override;
    void onDestroy() override;

  private:
    void weaponEffectsActive(bool active);
    template <class F>
    void withRig(F&& f) {
        if (PlayerEffect* rig = playerEffect.get()) f(*rig);
    }
    ObjectId& weaponSlot(bool isLeft) { return isLeft ? lWeaponObj : rWeaponObj; }
};

}  // namespace qv::game
