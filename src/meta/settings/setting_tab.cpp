#include "meta/settings/setting_tab.h"

#include "meta/settings/setting_wnd.h"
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

bool SettingTab::RegisterPage() {
    UIMainMenu* bar = menu();
    if (!bar || !bar->SelfObject()) return false;
    UIMainMenu::Page page;
    page.open = [] {
        if (!SettingWnd::Exist()) SettingWnd::Instance()->OpenWithOutSign();
        return SettingWnd::Exist() ? SettingWnd::Instance()->WndObject() : nullptr;
    };
    page.find = [] { return SettingWnd::Exist() ? SettingWnd::Instance()->WndObject() : nullptr; };
    page.shownX = 0;
    bar->SetPage(static_cast<int>(UIMainMenu::TOGGLETYPE::SETTING), std::move(page));
    return true;
}

void SettingTab::onStep() {
    if (RegisterPage()) setEnabled(false);
}

void SettingTab::ShowSongsTab() {
    if (UIMainMenu* bar = menu())
        bar->SetToggle(static_cast<int>(UIMainMenu::TOGGLETYPE::LEVEL), true);
}

std::unique_ptr<Component> SettingTab::clone() const {
    return std::make_unique<SettingTab>();
}

void registerSettingTab() {
    ComponentRegistry::define<SettingTab>("SettingTab");
}

}  // namespace qv::game
