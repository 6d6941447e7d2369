/*
 * Offers the settings page to the bottom menu on each step until it is accepted, then disables
 * itself.
 */
#include "meta/settings/setting_tab.h"

#include "meta/settings/setting_wnd.h"
#include "platform/scene/component_registry.h"
#include "songlist/library/ui_main_menu.h"

namespace qv::game {

bool SettingTab::RegisterPage() {
    return UIMainMenu::HandWindowPage<SettingWnd>(UIMainMenu::TOGGLETYPE::SETTING, 0);
}

void SettingTab::onStep() {
    if (RegisterPage()) setEnabled(false);
}

void SettingTab::ShowSongsTab() {
    if (UIMainMenu* bar = UIMainMenu::Current())
        bar->SetToggle(static_cast<int>(UIMainMenu::TOGGLETYPE::LEVEL), true);
}

std::unique_ptr<Component> SettingTab::clone() const {
    // The class declares no fields, so a new instance serves as the copy.
    return std::make_unique<SettingTab>();
}

void registerSettingTab() {
    ComponentRegistry::define<SettingTab>("SettingTab");
}

}  // namespace qv::game
