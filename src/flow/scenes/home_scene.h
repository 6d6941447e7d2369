#pragma once
// The controller of "Home", the song library: opens the library window and
// the main menu, or starts the first-run tutorial song in "Game".

#include "flow/scenes/base_scene.h"

namespace qv::game {

class HomeScene : public BaseScene {
  public:
    static constexpr int kTutorialSongId = 1001;

    // The controller of the current (or last) home scene.
    static HomeScene* Instance();

    std::string SceneName() const override { return "HomeScene"; }
    void Initialize() override;
    Routine StartSetup() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
