/*
 * Clears the run's buffs, then opens the library window; the callback handed to the opener fades
 * the library in and switches off the main camera and the scene's light.
 */
#include "songlist/prelevel/library_over_level.h"

#include "core/game_context.h"
#include "level/judge/score_controller.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "songlist/library/level_wnd.h"
#include "ui/open_window.h"

namespace qv::game {

void OpenLibraryOverLevel() {
    ScoreController::Instance().ClearBuff();
    GlobalFunc::OpenWnd<LevelWnd>([] {
        if (LevelWnd::Exist()) LevelWnd::Instance()->FadeShow();
        World& world = GameContext::current().world();
        // A scene without the camera or the light is left as it is.
        if (Camera* camera = world.service<Renderer>().mainCamera()) camera->setEnabled(false);
        if (Object* light = world.findByName("Directional Light")) light->setActive(false);
    });
}

}  // namespace qv::game
