#pragma once
// Every scene of the game has one scene controller derived from BaseScene.
// When it is created it makes sure start-up runs (MainScript::Initialize,
// which also shows the loading screen); on its first frame it waits for the
// ready flag, closes the windows left from the previous scene (all but the
// loading screen and the banner backdrop) and runs the scene's own set-up,
// whose base step has MainScript hide the loading screen.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace qv::game {

class BaseScene : public Component {
  public:
    virtual std::string SceneName() const = 0;
    // On creation: MainScript::Instance()->Initialize().
    virtual void Initialize();
    // The scene's set-up; the base hands over to MainScript::LevelLoadFinish.
    virtual Routine StartSetup();
    // Portrait only (the window is portrait whatever this says).
    void SetScreenOrientation() {}

    void onCreate() override;
    void onStart() override;

  protected:
    BaseScene() = default;

  private:
    Routine firstFrame();
};

}  // namespace qv::game
