#pragma once
// Makes the level object from its build parameters: the level template, the
// speeds, the prepared chart, the warmed pool and the runner, then starts the
// level's staged set-up.

#include <string>

#include "level/run/scene_init_data.h"

namespace qv {
class Object;
}

namespace qv::game {

class ChaseCamera;
class GameScene;

namespace SceneController {

// Layers the main camera leaves to other cameras (5 and 10).
inline constexpr unsigned kHiddenLayers = 0x420;
// The package template of the level object.
inline constexpr const char* kLevelTemplate = "Temp/GameLevel";

// The ink-wash scene draws the cloaked runner in greys.
inline constexpr int kInkWashScene = 2012;
inline constexpr const char* kCloakedRunner = "CourierBotCloak";
inline constexpr const char* kGreyShader = "lit_desaturated";
bool IsGreyedRunner(const std::string& runnerName, int scene);
// Gives every lit part of the runner's body the grey shader (before weapons
// and effects are attached, which keep theirs).
void GreyRunner(Object& runner);

// Builds the level; playName names the runner's model ("Character/" + it).
// None, with an error line, when the level template cannot be made.
GameScene* InitGameScene(const std::string& playName, SceneInitData scene);
// The runner under the level object, on the level's path; none when the
// package has no such model.
Object* SetRunner(const std::string& runnerName, GameScene& parent);
// The chase camera on the main camera, following moveToTF; none without a
// main camera.
ChaseCamera* SetChaseCam(Object& moveToTF);

}  // namespace SceneController
}  // namespace qv::game
