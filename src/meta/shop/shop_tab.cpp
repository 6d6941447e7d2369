/*
 * Offers the shop page to the menu on each step until it is accepted, then disables itself; the
 * currency shortcut chooses between a separate shop window and the menu's page by whether a revive
 * or results window exists.
 */
#include "meta/shop/shop_tab.h"

#include "level/hud/revive_wnd.h"
#include "meta/settlement/settlement_wnd.h"
#include "meta/shop/shop_wnd.h"
#include "platform/scene/component_registry.h"
#include "songlist/library/ui_main_menu.h"

namespace qv::game {

bool ShopTab::RegisterPage() {
    return UIMainMenu::HandWindowPage<ShopWnd>(
        UIMainMenu::TOGGLETYPE::SHOP, -0.5f,
        [](ShopWnd& shop) { shop.SetScrollH(ShopWnd::kWeapons); });
}

void ShopTab::OpenCurrencyTab() {
    if (ReviveWnd::Exist() || SettlementWnd::Exist()) {
        auto shop = ShopWnd::Instance();
        if (ShopWnd::Exist())
            shop->Show();
        else
            shop->Open();
        shop->showMainMenu(false);
    } else if (UIMainMenu* bar = UIMainMenu::Current()) {
        bar->SetToggle(static_cast<int>(UIMainMenu::TOGGLETYPE::SHOP), true);
    }
    // Comes last, since either branch above may be what brings the shop into being; without one,
    // no tab is chosen.
    if (ShopWnd::Exist()) ShopWnd::Instance()->SetScrollH(ShopWnd::kCurrency);
}

void ShopTab::onStep() {
    if (RegisterPage()) setEnabled(false);
}

std::unique_ptr<Component> ShopTab::clone() const {
    return std::make_unique<ShopTab>();
}

void registerShopTab() {
    ComponentRegistry::define<ShopTab>("ShopTab");
}

}  // namespace qv::game
