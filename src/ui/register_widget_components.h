#pragma once
// Makes the dialogs', lists' and widgets' components known to templates by
// name, with their fields. Called once at start-up (again is harmless).

namespace qv::game {

void registerWidgetComponents();

}  // namespace qv::game
