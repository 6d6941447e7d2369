/*
 * Replaces the base scene's set-up with a direct load of "Home".
 */
#include "flow/scenes/start_scene.h"

#include "flow/global_func.h"

namespace qv::game {

Routine StartScene::StartSetup() {
    GlobalFunc::LoadScene("Home", SceneLoadMode::Single);
    // Nothing is awaited here; this statement is what makes the function a coroutine.
    co_return;
}

std::unique_ptr<Component> StartScene::clone() const {
    return std::make_unique<StartScene>();
}

}  // namespace qv::game
