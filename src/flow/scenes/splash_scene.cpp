/*
 * Leaves for "Home" as soon as the component starts, with no set-up or state of its own.
 */
#include "flow/scenes/splash_scene.h"

#include "flow/global_func.h"

namespace qv::game {

void splashScene::onStart() {
    GlobalFunc::LoadScene("Home");
}

std::unique_ptr<Component> splashScene::clone() const {
    return std::make_unique<splashScene>();
}

}  // namespace qv::game
