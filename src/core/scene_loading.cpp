/*
 * Turns short scene names into template paths and passes them to the running world's SceneManager,
 * while the quit calls forward to core/quit_request.h. ScenePath adds the folder for loading and
 * activating; ActiveSceneName strips it again.
 */
#include "core/scene_loading.h"

#include "core/game_context.h"
#include "core/quit_request.h"
#include "platform/scene/world.h"

namespace qv::game::GlobalFunc {

std::string ScenePath(std::string_view name) {
    // A name with a slash is already a full path: "showcase/scene" stays as it is, "Home" becomes
    // "scenes/Home".
    if (name.find('/') != std::string_view::npos) return std::string(name);
    return "scenes/" + std::string(name);
}

std::string ActiveSceneName() {
    World& world = GameContext::current().world();
    auto& scenes = world.service<SceneManager>();
    const Scene* scene = scenes.scene(world.defaultSceneId());
    // The world's default scene is preferred; the manager's active scene is only the fallback, and
    // with neither the name is empty.
    if (!scene) scene = scenes.scene(scenes.activeScene());
    if (!scene) return {};
    const std::string& path = scene->name;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void LoadScene(std::string_view name) {
    // Memory is freed as it is let go; there is nothing to collect first.
    LoadScene(name, SceneLoadMode::Single);
}

SceneLoad LoadScene(std::string_view name, SceneLoadMode mode) {
    return GameContext::current().world().service<SceneManager>().loadScene(ScenePath(name), mode);
}

bool SetActiveScene(std::string_view name) {
    auto& scenes = GameContext::current().world().service<SceneManager>();
    const Scene* scene = scenes.findScene(ScenePath(name));
    return scene && scenes.setActiveScene(scene->id);
}

void QuitGame(int exitCode) {
    requestQuit(exitCode);
}

std::optional<int> QuitRequested() {
    return quitRequested();
}

}  // namespace qv::game::GlobalFunc
