/*
 * Registers the console's components on each call, but defines the settings tab only while the
 * registry lacks its name.
 */
#include "meta/settings/register_settings_components.h"

#include "meta/console/register_console_components.h"
#include "meta/settings/setting_tab.h"
#include "platform/scene/component_registry.h"

namespace qv::game {

void registerSettingsComponents() {
    registerConsoleComponents();
    if (ComponentRegistry::find("SettingTab")) return;
    registerSettingTab();
}

}  // namespace qv::game
