#pragma once
// The controller of "Game", a level: builds the level of the song to play,
// then hands over to the base set-up, which hides the loading screen.

#include "core/scenes/base_scene.h"

namespace qv::game {

class LevelScene : public BaseScene {
  public:
    // Seconds a failure hint stays before "Home" loads.
    static constexpr float kFailHintSeconds = 2;

    // The controller of the current (or last) level scene.
    static LevelScene* Instance();
    // The first-run tutorial's level could not be built in this game: the
    // home scene then opens the library instead of trying again at once.
    static bool TutorialBuildFailed();

    bool isDIY = false;  // the song is one the player imported

    std::string SceneName() const override { return "GameScene"; }
    void Initialize() override;
    Routine StartSetup() override;
    // Builds the level of DataManager::PlaySong. Until the level runtime is
    // there it fails like a build whose song cannot be had: the hint
    // "net_connection_failed", 2 s, then "Home".
    Routine BuildLevel();

    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    Routine Fail(std::string hintKey);
};

}  // namespace qv::game
