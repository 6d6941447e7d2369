#include "meta/shop/shop_tab.h"

#include "level/hud/revive_wnd.h"
#include "meta/settlement/settlement_wnd.h"
#include "meta/shop/shop_wnd.h"
#include "platform/scene/component_registry.h"
#include "songlist/library/ui_main_menu.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

UIMainMenu* menu() {
    UIRoot* root = UIRoot::Instance();
    return root ? root->MainMenu() : nullptr;
}

}  // namespace

bool ShopTab::RegisterPage() {
    UIMainMenu* bar = menu();
    if (!bar || !bar->SelfObject()) return false;
    UIMainMenu::Page page;
    page.open = [] {
        if (!ShopWnd::Exist()) {
            auto shop = ShopWnd::Instance();
            shop->OpenWithOutSign();
            shop->SetScrollH(ShopWnd::kWeapons);
        }
        return ShopWnd::Exist() ? ShopWnd::Instance()->WndObject() : nullptr;
    };
    page.find = [] { return ShopWnd::Exist() ? ShopWnd::Instance()->WndObject() : nullptr; };
    page.shownX = -0.5f;
    bar->SetPage(static_cast<int>(UIMainMenu::TOGGLETYPE::SHOP), std::move(page));
    return true;
}

void ShopTab::OpenCurrencyTab() {
    if (ReviveWnd::Exist() || SettlementWnd::Exist()) {
        auto shop = ShopWnd::Instance();
        if (ShopWnd::Exist())
            shop->Show();
        else
            shop->Open();
        shop->showMainMenu(false);
    } else if (UIMainMenu* bar = menu()) {
        bar->SetToggle(static_cast<int>(UIMainMenu::TOGGLETYPE::SHOP), true);
    }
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
