#pragma once
// Scenes: a scene is a template file whose root objects become the scene's
// roots. Loads and unloads take effect at the frame's end (handlers go on
// running in the old scene until then). A single load destroys every object of
// the loaded scenes that is not kept across loads, then makes the new scene and
// makes it active; an additive load adds a scene beside the others.
//
// Objects made at the root go into the active scene; children follow their
// parent. Before the first load every object is in scene 0, which a single
// load unloads like any other.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/lifetime.h"
#include "platform/scene/world_service.h"

namespace qv {

class Object;
class TemplateLibrary;
class World;

enum class SceneLoadMode { Single, Additive };

struct Scene {
    int id = 0;
    std::string name;  // template name, "" for the start-up scene
};

// A requested load: done once the frame that carried it out has ended.
class SceneLoad {
  public:
    SceneLoad() = default;
    bool done() const { return state_ && state_->done; }
    bool failed() const { return state_ && state_->done && state_->sceneId < 0; }
    int sceneId() const { return state_ ? state_->sceneId : -1; }  // -1 until done
    const std::string& error() const;

  private:
    friend class SceneManager;
    struct State {
        bool done = false;
        int sceneId = -1;
        std::string error;
    };
    std::shared_ptr<State> state_;
};

class SceneManager : public WorldService {
  public:
    explicit SceneManager(World& world);

    // Where scene templates come from; must be set before the first load.
    void setTemplates(TemplateLibrary& templates) { templates_ = &templates; }

    SceneLoad loadScene(std::string name, SceneLoadMode mode = SceneLoadMode::Single);
    // Destroys the scene's objects at the frame's end. The last loaded scene
    // stays (there is always an active scene).
    void unloadScene(int sceneId);
    void unloadScene(std::string_view name);  // the first loaded scene of that name

    int activeScene() const { return active_; }
    bool setActiveScene(int sceneId);
    const Scene* scene(int sceneId) const;
    const Scene* findScene(std::string_view name) const;
    const std::vector<Scene>& scenes() const { return scenes_; }  // in load order
    std::vector<Object*> rootsOf(int sceneId) const;

    // Called after each load, once the scene's objects exist and were created.
    void onSceneLoaded(CallbackOwner owner, std::function<void(const Scene&, SceneLoadMode)> fn);
    void removeSceneLoaded(const CallbackOwner& owner);

    void frameEnd() override;

  private:
    struct Request {
        bool unload;
        std::string name;
        int sceneId;
        SceneLoadMode mode;
        std::shared_ptr<SceneLoad::State> state;
    };
    struct Listener {
        CallbackOwner owner;
        std::function<void(const Scene&, SceneLoadMode)> fn;
    };
    void load(const Request& request);
    void unload(int sceneId);

    World* world_;
    TemplateLibrary* templates_ = nullptr;
    std::vector<Scene> scenes_;
    int active_ = 0;
    int nextId_ = 1;
    std::vector<Request> requests_;
    std::vector<Listener> listeners_;
};

}  // namespace qv
