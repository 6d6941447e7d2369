/*
 * Keeps one icon per stand and refills it for each weapon shown, switching to the frame's own
 * "Icon" child when no model comes of it. The icon is remembered by id rather than by pointer, so
 * once its object is gone the lookup gives none and the next Show makes another.
 */
#include "songlist/prelevel/weapon_stand.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "data/reward_icon_data.h"
#include "data/weapon_data.h"
#include "platform/canvas/image.h"
#include "platform/scene/world.h"
#include "resources/sprite_manager.h"
#include "songlist/icon/ui_base_icon.h"

namespace qv::game {
namespace {

World& world() {
    return GameContext::current().world();
}

}  // namespace

UIBaseIcon* WeaponStand::icon() const {
    if (!GameContext::exists()) return nullptr;
    Object* o = world().get(icon_);
    return o ? o->getComponent<UIBaseIcon>() : nullptr;
}

Object* WeaponStand::model() const {
    UIBaseIcon* i = icon();
    return i ? i->WeaponModel() : nullptr;
}

void WeaponStand::Show(Object& frame, const WeaponData& weapon, float width) {
    UIBaseIcon* shown = icon();
    if (!shown) {
        shown = UIMonoItem::Create<UIBaseIcon>(&frame, "UIBaseIcon");
        if (!shown) return;  // the template's failure is logged
        icon_ = shown->object().id();
    }
    shown->SetIconData(RewardIconData(RewardIconType::Weapon, &weapon, 1, 1), width);
    // Each SetIconData brings a new model, so the clip shader has to be applied again after it.
    shown->SetWeaponScrollViewClipShader();
    Object* standIn = frame.find("Icon");
    const bool missing = shown->WeaponModel() == nullptr;
    shown->object().setActive(!missing);
    if (!standIn) return;
    standIn->setActive(missing);
    if (!missing) return;
    GameLog::Warn("weapon {} has no model \"Weapons/{}\": its icon stands in", weapon.Id,
                  weapon.LeftWeaponStr);
    if (auto sprite = SpriteManager::GetSprite(weapon.IconStr))
        if (Image* image = standIn->getComponent<Image>()) image->sprite = sprite;
}

}  // namespace qv::game
