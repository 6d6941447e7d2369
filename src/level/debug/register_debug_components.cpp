/*
 * Registers the two development components with the fields a template can set.
 */
#include "level/debug/register_debug_components.h"

#include "level/debug/music_support.h"
#include "level/debug/start_panel.h"
#include "platform/scene/component_registry.h"

namespace qv::game {

void registerDebugComponents() {
    // Lives across calls, so a repeated call does not define the components again.
    static bool done = false;
    if (done) return;
    done = true;

    // The strings are separate from the members, so renaming a member leaves its registered name
    // as it was. Run-time fields such as pData are not listed.
    ComponentRegistry::define<StartPanel>("StartPanel")
        .reference("sceneBtn", &StartPanel::sceneBtn)
        .reference("toggles", &StartPanel::toggles)
        .reference("slider", &StartPanel::slider)
        .reference("playerSpeedTxt", &StartPanel::playerSpeedTxt)
        .reference("groundSpeedSlider", &StartPanel::groundSpeedSlider)
        .reference("groundSpeedTxt", &StartPanel::groundSpeedTxt)
        .reference("ResetCamera", &StartPanel::ResetCamera);
    ComponentRegistry::define<musicSupport>("musicSupport")
        .reference("musicTime", &musicSupport::musicTime)
        .reference("passTime", &musicSupport::passTime)
        .reference("timescale", &musicSupport::timescale);
}

}  // namespace qv::game
