#pragma once

namespace qv::game {

// Makes the HUD's components known to templates: InGamePanel, ComStar,
// TrackMover and HudPreview.
void registerHudComponents();

}  // namespace qv::game
