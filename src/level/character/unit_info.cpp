/*
 * Makes the character's logic object on creation, steps it, and unregisters it on destruction,
 * while also mounting pooled weapons and passing effect requests to the rig. Scene objects are
 * held by id and looked up at each use, so a request for one that has gone does nothing. Weapons
 * run from a data row through SetWeapons to one SetWeapon call per hand, which fills the two slots
 * that the weapon effects read later. The rig reference stays empty until SetPlayerEffect has
 * found a rig, and until then rig requests are dropped without a message.
 */
#include "level/character/unit_info.h"

#include "core/game_context.h"
#include "core/util.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/shop_skin_data.h"
#include "data/weapon_data.h"
#include "level/character/player.h"
#include "level/character/player_effect.h"
#include "level/character/rotator.h"
#include "level/character/unit_manager.h"
#include "level/character/weapon_manager.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/base/log.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/routine.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv::game {

namespace {

// Hand bones of the rig, before the weapon row's suffix.
constexpr std::string_view kLeftHand = "rig:LeftJian.002";
// The right hand's bone has Left in its name too; only the number tells the two apart.
constexpr std::string_view kRightHand = "rig:LeftJian.004";
// This weapon keeps its particles with visual effects off; the pan never has them.
constexpr int kAlwaysSparklingWeapon = 4026;
constexpr std::string_view kParticlelessWeapon = "equipment_title_pan";

}  // namespace

UnitInfo::UnitInfo() = default;

// The unit is still alive in this body, because members are destroyed after it. Forget only drops
// pointers and, unlike Destory, leads to no OnDestroy call.
UnitInfo::~UnitInfo() {
    // A world torn down without destroy callbacks must not leave the unit listed.
    if (mUnit)
        if (UnitManager* units = UnitManager::existing()) units->Forget(*mUnit);
}

Object* UnitInfo::ModelObject() const {
    return world().get(Model);
}

// Looks at direct children only and returns the first exact match, so a bone nested deeper is not
// found.
Object* UnitInfo::ModelChild(std::string_view name) const {
    Object* model = ModelObject();
    if (!model) return nullptr;
    for (Object* child : model->children())
        if (child->name() == name) return child;
    return nullptr;
}

// The unit is stored in mUnit before Init runs, so code reached from Init can already find it
// through this info. Another unit type leaves mUnit null, hence the tests in onStep and onDestroy.
void UnitInfo::onCreate() {
    if (UnitType == EUnitType::EUT_Player) mUnit = std::make_unique<Player>(*this);
    if (mUnit) mUnit->Init();
    AddBuffEffect("InvincibleFX");
}

void UnitInfo::onStep() {
    if (mUnit) mUnit->Update(time().deltaTime);
}

void UnitInfo::onDestroy() {
    // Without a game context this step is skipped, and the destructor takes the unit off the list
    // if a manager still exists.
    if (mUnit && GameContext::exists()) mUnit->Destory();
}

void UnitInfo::SetPlayerEffect() {
    Object* model = ModelObject();
    // A missing model clears the reference, which turns later rig requests into no-ops.
    playerEffect = model ? model->getComponentInChildren<PlayerEffect>(true) : nullptr;
}

// Keeps one instance per name. A name is recorded only once its object exists, so a call that
// failed can be repeated later, while a repeat after success changes nothing.
void UnitInfo::AddBuffEffect(const std::string& name) {
    if (buffEffectObjs.contains(name)) return;
    Object* root = ModelChild("Root");
    if (!root || !GameContext::exists()) return;
    auto made = GameContext::current().templates().instantiate("Effect/" + name, *root);
    if (!made) {
        log::warn("buff effect Effect/{} cannot be used: {}", name, made.error().text());
        return;
    }
    (*made)->setActive(false);
    // The key is the bare name: "InvincibleFX" is stored here although its template is
    // "Effect/InvincibleFX", and ShowBuffEffect must be given the bare form.
    buffEffectObjs[name] = (*made)->id();
}

void UnitInfo::ShowBuffEffect(std::string_view name, bool isShow) {
    auto it = buffEffectObjs.find(name);
    if (it == buffEffectObjs.end()) return;
    if (Object* effect = world().get(it->second)) effect->setActive(isShow);
}

void UnitInfo::ShowTailEffect(bool value) {
    if (Object* tail = world().get(tailEffect)) tail->setActive(value);
}

void UnitInfo::ShowEarphoneEffects(bool value) {
    Object* first = world().get(bodyEffects[0]);
    // Entry 0 decides for the pair: when it is absent, entry 1 is left as it is, even if present.
    if (!first) return;
    first->setActive(value);
    if (Object* second = world().get(bodyEffects[1])) second->setActive(value);
}

void UnitInfo::SetWeapons(const WeaponData* wData) {
    // A null row leaves the mounted weapons in place; nothing is recycled.
    if (!wData) return;
    SetWeapon(true, wData->LeftWeaponStr, wData->PositionPostfix);
    SetWeapon(false, wData->RightWeaponStr, wData->PositionPostfix);
    // The same model serves both hands: the left one is its mirror image.
    Object* left = world().get(lWeaponObj);
    if (left) left->transform().setLocalScale({1, 1, -1});
    // The exempt id overrides both reasons for dropping. With visual effects at 0, row 4025 loses
    // its particles and row 4026 keeps them; with effects on, only the pan loses them.
    const bool dropParticles =
        (wData->Name == kParticlelessWeapon || DataManager::IsVisualEffect() == 0) &&
        wData->Id != kAlwaysSparklingWeapon;
    // Set both ways: a pooled weapon comes back with the state of its last use.
    for (ObjectId id : {lWeaponObj, rWeaponObj})
        if (Object* weapon = world().get(id))
            if (auto* ps = weapon->getComponentInChildren<ParticleSystem>(true))
                ps->object().setActive(!dropParticles);
}

void UnitInfo::SetWeapon(bool isLeft, const std::string& weaponName, const std::string& postfix) {
    ObjectPool& pool = world().service<ObjectPool>();
    // A reference to the member itself, so the assignments below change lWeaponObj or rWeaponObj.
    ObjectId& slot = weaponSlot(isLeft);
    // The old weapon goes back to the pool and the slot is cleared before anything can fail. A
    // failed mount therefore leaves the hand empty, and the slot never names an object that was
    // already recycled.
    if (world().get(slot)) pool.recycle(slot);
    slot = {};
    // The row's suffix picks a variant of the bone: a postfix of ".a" gives "rig:LeftJian.002.a"
    // for the left hand, and an empty one gives the plain bone.
    const std::string bone = std::string(isLeft ? kLeftHand : kRightHand) + postfix;
    Object* hand = ModelChild(bone);
    auto tpl = WeaponManager::Instance().Find(weaponName);
    if (!tpl || !hand) {
        // When both the template and the bone are missing, the message names the template.
        log::warn("weapon {} cannot be mounted on {}: {}", weaponName, bone,
                  tpl ? "no such bone" : "no such template");
        return;
    }
    Object* weapon = pool.spawn(tpl, hand);
    if (!weapon) return;
    slot = weapon->id();
    PlayWeaponAniamtion(*weapon);
    // The emptiness test must come first, since front() on an empty list is undefined. Only the
    // weapon's first child is checked for a Rotator.
    if (Object* first = weapon->children().empty() ? nullptr : weapon->children().front())
        if (auto* rotator = first->getComponent<Rotator>()) rotator->setEnabled(false);
    Util::ChangeChildrenLayer(*weapon, 0);
}

void UnitInfo::PlayWeaponAniamtion(Object& weapon) {
    if (auto* animator = weapon.getComponentInChildren<Animator>(true))
        animator->play("Armature|hand");
}

// The path follows the account's selected weapon, not the model in the hands. A mounted weapon
// that has no child at that path is skipped, and a selection other than these two ids ends the
// call early.
void UnitInfo::weaponEffectsActive(bool active) {
    const Account* account = DataManager::mAccount();
    if (!account) return;
    const int id = account->SelectedWeaponId();
    const char* path = id == 4025   ? "GameObject (2)/lighting"
                       : id == 4026 ? "Lightning/smallLightning"
                                    : nullptr;
    if (!path) return;
    for (ObjectId weaponId : {lWeaponObj, rWeaponObj})
        if (Object* weapon = world().get(weaponId))
            if (Object* effect = weapon->find(path)) effect->setActive(active);
}

void UnitInfo::SetOrnament() {
    const Account* account = DataManager::mAccount();
    if (!account) return;
    // Entry 1 of the selected skin ids is the head ornament, and 0 means there is none to mount.
    const int ornament = account->GetSelectedSkinId()[1];
    if (ornament == 0) return;
    const ShopSkinData* row = ShopSkinDataManager::Instance().GetItem(ornament);
    Object* head = ModelChild("rig:Head");
    if (!row || !head) return;
    auto spawned = world().service<ObjectPool>().spawn(GameContext::current().templates(),
                                                       "Character/" + row->prefabName, head);
    if (!spawned) log::warn("head ornament {}: {}", row->prefabName, spawned.error().text());
}

// The rig supplies the routine, but it is started on this component. The rig is needed to make the
// routine at all, so this returns early instead of using withRig.
void UnitInfo::ClickPanelFadeInOut(bool isIn) {
    PlayerEffect* rig = playerEffect.get();
    if (!rig) return;
    startRoutine(*this, isIn ? rig->ClickPanelFadeIn() : rig->ClickPanelFadeOut());
}

// This and the forwards below resolve the rig at each call through withRig, so they may be called
// before the rig is set or after it has gone.
void UnitInfo::HideWhirlWeaponEffect(int index) {
    withRig([&](PlayerEffect& rig) { rig.HideWhirlWeaponEffect(index); });
}
void UnitInfo::ShowWhirlWeaponEffect(int index) {
    withRig([&](PlayerEffect& rig) { rig.ShowWhirlWeaponEffect(index); });
}
void UnitInfo::ClickPanelSetState(int index, int state) {
    withRig([&](PlayerEffect& rig) { rig.ClickPanelSetState(index, state); });
}
void UnitInfo::HideBeatEffect(int index) {
    withRig([&](PlayerEffect& rig) { rig.HideBeatEffect(index); });
}
void UnitInfo::ShowBladeEffect(int index) {
    withRig([&](PlayerEffect& rig) { rig.ShowBladeEffect(index); });
}
void UnitInfo::HideBladeEffect(int index) {
    withRig([&](PlayerEffect& rig) { rig.HideBladeEffect(index); });
}
void UnitInfo::PlayReviveEffect() {
    withRig([&](PlayerEffect& rig) { rig.PlayReviveEffect(); });
}
void UnitInfo::ShowMissEffect(bool value) {
    withRig([&](PlayerEffect& rig) { rig.ShowMissEffect(value); });
}
void UnitInfo::SetBeatEffectLoop(int index, bool isLoop, bool dontPlay) {
    withRig([&](PlayerEffect& rig) { rig.SetBeatEffectLoop(index, isLoop, dontPlay); });
}
void UnitInfo::SetBeatEffectPos(int index, float x, float y, float z) {
    withRig([&](PlayerEffect& rig) { rig.SetBeatEffectPos(index, x, y, z); });
}
// Showing goes through the rig's position setter, the only rig call made here; the star and bomb
// requests below work the same way.
void UnitInfo::ShowDiamondBeatEffect(float x, float y, float z) {
    withRig([&](PlayerEffect& rig) { rig.SetDiamondBeatEffectPos(x, y, z); });
}
void UnitInfo::ShowStarBeatEffect(float x, float y, float z) {
    withRig([&](PlayerEffect& rig) { rig.SetStarBeatEffectPos(x, y, z); });
}
void UnitInfo::ShowBombEffect(float x, float y, float z) {
    withRig([&](PlayerEffect& rig) { rig.SetBombEffectPos(x, y, z); });
}
// The index comes last here but first in SetBeatEffectPos. Numbers convert silently between int
// and float, so swapped arguments would still compile.
void UnitInfo::ShowBossExplodeEffect(float x, float y, float z, int index) {
    withRig([&](PlayerEffect& rig) { rig.PlayBossExplode(x, y, z, index); });
}

}  // namespace qv::game
