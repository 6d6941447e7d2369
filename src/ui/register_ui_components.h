#pragma once

namespace qv::game {

// Makes the window system's components known to templates by name and
// defines the UI's sorting layers. Idempotent; call before loading templates.
void registerUiComponents();

}  // namespace qv::game
