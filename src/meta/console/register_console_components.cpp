/*
 * Registers the component by name once; a repeated call finds the entry and returns.
 */
#include "meta/console/register_console_components.h"

#include "meta/console/hahaha_wnd.h"
#include "platform/scene/component_registry.h"

namespace qv::game {

void registerConsoleComponents() {
    if (ComponentRegistry::find("hahahaha")) return;
    ComponentRegistry::define<hahahaha>("hahahaha");
}

}  // namespace qv::game
