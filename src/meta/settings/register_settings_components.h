#pragma once

namespace qv::game {

// Makes the components of the settings page and of the hidden developer
// panels known to templates.
void registerSettingsComponents();

}  // namespace qv::game
