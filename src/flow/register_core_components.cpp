/*
 * Fills the component registry with the names under which templates find the start-up driver and
 * the scene controllers, and ties some MainScript members to template fields.
 */
#include "flow/register_core_components.h"

#include "flow/main_script.h"
#include "flow/scenes/home_scene.h"
#include "flow/scenes/level_scene.h"
#include "flow/scenes/splash_scene.h"
#include "flow/scenes/start_scene.h"
#include "platform/scene/component_registry.h"

namespace qv::game {

void registerCoreComponents() {
    // The flag lasts for the whole process, not for one GameContext, so a later call defines
    // nothing again.
    static bool done = false;
    if (done) return;
    done = true;
    // DebugLevel is given by name, for example "Warn" for EDebugLevel::Warn; the other fields bind
    // straight to their members.
    ComponentRegistry::define<MainScript>("MainScript")
        .enumField("DebugLevel", &MainScript::DebugLevel,
                   {{"Debug", EDebugLevel::Debug},
                    {"Info", EDebugLevel::Info},
                    {"Warn", EDebugLevel::Warn},
                    {"Error", EDebugLevel::Error},
                    {"Exception", EDebugLevel::Exception}})
        .field("MaxTaskCount", &MainScript::MaxTaskCount)
        .field("CheckUpdate", &MainScript::CheckUpdate)
        .field("usePauseOverride", &MainScript::usePauseOverride)
        .field("screen_width", &MainScript::screen_width)
        .field("screen_height", &MainScript::screen_height);
    ComponentRegistry::define<StartScene>("StartScene");
    ComponentRegistry::define<splashScene>("splashScene");
    ComponentRegistry::define<HomeScene>("HomeScene");
    ComponentRegistry::define<LevelScene>("LevelScene");
}

}  // namespace qv::game
