/*
 * Registers the level's three component classes under the names that templates use, with the
 * fields to be filled by name.
 */
#include "level/run/register_run_components.h"

#include "level/run/game_scene.h"
#include "level/run/level_quick_play.h"
#include "level/run/run_path_controller.h"
#include "platform/scene/component_registry.h"

namespace qv::game {

void registerRunComponents() {
    // Repeat calls return here, so each name is defined once per process.
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::define<GameScene>("GameScene");
    ComponentRegistry::define<LevelQuickPlay>("LevelQuickPlay")
        .field("songId", &LevelQuickPlay::songId)
        .field("sceneId", &LevelQuickPlay::sceneId)
        .field("palette", &LevelQuickPlay::palette);
    // The path is another component, so it goes through reference; the other two are plain values.
    ComponentRegistry::define<RunPathController>("RunPathController")
        .reference<SplinePath>("path", &RunPathController::path)
        .field("roadMaterial", &RunPathController::roadMaterial)
        .field("mIntroDistance", &RunPathController::mIntroDistance);
}

}  // namespace qv::game
