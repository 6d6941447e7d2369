#pragma once
// The game's facade (GlobalFunc) for scenes: loading them by name, making one
// the active scene, and ending the process. Every part of the game loads its
// scenes through these; the scene manager of the running world does the work.

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/scene_manager.h"

namespace qv::game::GlobalFunc {

// Scene names ("Home", "Game", a scenery scene) are the templates under
// "scenes/"; the platform showcase is "showcase/scene".
std::string ScenePath(std::string_view name);
// The name of the scene that objects are being made in (the active one),
// without its folder: "Home" while "scenes/Home" loads or runs.
std::string ActiveSceneName();
// Loads the scene alone in place of every loaded one, at the frame's end.
// "Game" first drops the cached assets that nothing holds any more.
void LoadScene(std::string_view name);
// A load in the given mode; the handle reports when it is done.
SceneLoad LoadScene(std::string_view name, SceneLoadMode mode);
// Makes the loaded scene of that name the active one; false when none is loaded.
bool SetActiveScene(std::string_view name);

// Ends the process after this frame with the exit code (core/quit_request.h).
void QuitGame(int exitCode);
std::optional<int> QuitRequested();

}  // namespace qv::game::GlobalFunc
