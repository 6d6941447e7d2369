/*
 * Ties the names that templates use to the C++ types and members behind them, so that a template
 * can ask for a component by name and have its references filled. The strings are the contract
 * with the template data: a member can be renamed freely here, but a changed string no longer
 * matches what the templates say.
 */
#include "songlist/prelevel/register_prelevel_components.h"

#include "platform/scene/component_registry.h"
#include "songlist/prelevel/com_weapon.h"
#include "songlist/prelevel/hard_song_tip_wnd.h"
#include "songlist/prelevel/ui_insert_item.h"

namespace qv::game {

void registerPrelevelComponents() {
    using Registry = ComponentRegistry;
    Registry::define<ComWeapon>("ComWeapon")
        .reference<Text>("nameTxt", &ComWeapon::nameTxt)
        .reference("equipedFlag", &ComWeapon::equipedFlag)
        .reference("isLimitedFlag", &ComWeapon::isLimitedFlag)
        .reference("iconRoot", &ComWeapon::iconRoot);
    Registry::define<UIInsertItem>("UIInsertItem")
        .reference<Text>("WeaponName", &UIInsertItem::WeaponName)
        .reference<Text>("WeaponDesc", &UIInsertItem::WeaponDesc)
        .reference("baseIcon", &UIInsertItem::baseIcon)
        .reference("image", &UIInsertItem::image)
        .reference("BtnEquip", &UIInsertItem::BtnEquip)
        .reference("duigou", &UIInsertItem::duigou);
    Registry::define<HardSongTipOpener>("HardSongTipOpener")
        .field("songId", &HardSongTipOpener::songId);
}

}  // namespace qv::game
