#pragma once
// The controller of the start scene, the first scene of the game: it holds
// the objects that live for the whole game and, once start-up is ready,
// moves on to "Home".

#include "flow/scenes/base_scene.h"

namespace qv::game {

class StartScene : public BaseScene {
  public:
    std::string SceneName() const override { return "GameStart"; }
    // Loads "Home" alone, directly (no level-load finish).
    Routine StartSetup() override;
    std::unique_ptr<Component> clone() const override;
};

// Nothing to configure yet.
class AppConfig {};

}  // namespace qv::game
