/*
 * Both components only hand over to "Home": StartScene asks from its set-up routine, splashScene
 * from onStart, and the load replaces the loaded scenes.
 */
#include "core/scenes/start_scene.h"

#include "core/global_func.h"

namespace qv::game {

Routine StartScene::StartSetup() {
    GlobalFunc::LoadScene("Home", SceneLoadMode::Single);
    co_return;
}

std::unique_ptr<Component> StartScene::clone() const {
    return std::make_unique<StartScene>();
}

void splashScene::onStart() {
    GlobalFunc::LoadScene("Home");
}

std::unique_ptr<Component> splashScene::clone() const {
    return std::make_unique<splashScene>();
}

}  // namespace qv::game
