/*
 * Defines the shop's two components once; ShopTab doubles as the marker that makes a repeated call
 * return early.
 */
#include "meta/shop/register_shop_components.h"

#include "meta/shop/shop_tab.h"
#include "meta/shop/ui_equ_item.h"
#include "platform/scene/component_registry.h"

namespace qv::game {

void registerShopComponents() {
    if (ComponentRegistry::find("ShopTab")) return;
    registerShopTab();
    ComponentRegistry::define<UIEquItem>("UIEquItem");
}

}  // namespace qv::game
