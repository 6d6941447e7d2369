/*
 * Queues scene loads and unloads and carries them out in order at the frame's end. A SceneLoad
 * shares its state with the queued request, through which load reports the id or the error. New
 * root objects join the world's default scene, so load points that at the new scene while it
 * builds and then back at the active one. Listeners hear of a load last, when its objects exist.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv {

const std::string& SceneLoad::error() const {
    // Gives an empty handle something lasting to return a reference to.
    static const std::string none;
    return state_ ? state_->error : none;
}

SceneManager::SceneManager(World& world) : world_(&world) {
    scenes_.push_back({0, ""});
    active_ = world.defaultSceneId();
}

SceneLoad SceneManager::loadScene(std::string name, SceneLoadMode mode) {
    SceneLoad handle;
    handle.state_ = std::make_shared<SceneLoad::State>();
    requests_.push_back({false, std::move(name), 0, mode, handle.state_});
    return handle;
}

void SceneManager::unloadScene(int sceneId) {
    requests_.push_back({true, "", sceneId, SceneLoadMode::Additive, nullptr});
}

void SceneManager::unloadScene(std::string_view name) {
    // The name is looked up now, so a scene whose load is still queued cannot be found and nothing
    // is queued for it.
    if (const Scene* s = findScene(name)) unloadScene(s->id);
}

bool SceneManager::setActiveScene(int sceneId) {
    if (!scene(sceneId)) return false;
    active_ = sceneId;
    world_->setDefaultSceneId(sceneId);
    return true;
}

const Scene* SceneManager::scene(int sceneId) const {
    for (const Scene& s : scenes_)
        if (s.id == sceneId) return &s;
    return nullptr;
}

const Scene* SceneManager::findScene(std::string_view name) const {
    for (const Scene& s : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<Object*> SceneManager::rootsOf(int sceneId) const {
    std::vector<Object*> out;
    for (Object* root : world_->roots())
        if (!root->destroyed() && root->sceneId() == sceneId) out.push_back(root);
    return out;
}

void SceneManager::onSceneLoaded(CallbackOwner owner,
                                 std::function<void(const Scene&, SceneLoadMode)> fn) {
    listeners_.push_back({std::move(owner), std::move(fn)});
}

void SceneManager::removeSceneLoaded(const CallbackOwner& owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return owner.covers(l.owner); });
}

void SceneManager::frameEnd() {
    // Requests made by what runs here (a sceneLoaded callback, say) wait a frame.
    auto requests = std::move(requests_);
    requests_.clear();
    for (const Request& r : requests) r.unload ? unload(r.sceneId) : load(r);
}

void SceneManager::load(const Request& request) {
    SceneLoad::State& state = *request.state;
    state.done = true;
    auto loaded = templates_ ? templates_->load(request.name)
                             : TemplateResult<std::shared_ptr<const Template>>(
                                   TemplateError{"", 0, "no template library for scenes"});
    if (!loaded) {
        // The old scenes stay as they are.
        state.error = loaded.error().text();
        log::error("scene '{}' not loaded: {}", request.name, state.error);
        return;
    }

    if (request.mode == SceneLoadMode::Single) {
        // Immediate destruction: the old scene's destroy callbacks run before
        // the new scene's creation callbacks.
        for (Object* root : world_->roots()) {
            if (root->destroyed() || root->sceneId() == Object::kKeptScene) continue;
            // Kept roots move to a scene of their own, which the test above skips in later single
            // loads.
            if (root->keepAcrossLoads())
                root->setSceneId(Object::kKeptScene);
            else
                world_->destroyImmediate(*root);
        }
        scenes_.clear();
    }

    // Ids only grow, so the id of an unloaded scene never comes to mean another.
    int id = nextId_++;
    scenes_.push_back({id, request.name});
    world_->setDefaultSceneId(id);
    (*loaded)->instantiateAll(*world_);
    // An additive load of scene 2 beside active scene 1 leaves 1 active; the second test covers an
    // active id that is no longer listed.
    if (request.mode == SceneLoadMode::Single || !scene(active_)) active_ = id;
    world_->setDefaultSceneId(active_);
    state.sceneId = id;

    Scene loadedScene = scenes_.back();
    auto listeners = listeners_;  // snapshot
    // Tested just before each call, as an earlier listener may have ended a later one's owner.
    for (auto& l : listeners)
        if (l.owner.alive(*world_)) l.fn(loadedScene, request.mode);
    std::erase_if(listeners_, [&](const Listener& l) { return !l.owner.alive(*world_); });
}

void SceneManager::unload(int sceneId) {
    if (!scene(sceneId)) return;
    // With two scenes and both asked to unload, the first goes and the second stays with a
    // warning; so scenes_ is not empty when back() is read below.
    if (scenes_.size() == 1) {
        log::warn("scene {} not unloaded: it is the only one", sceneId);
        return;
    }
    for (Object* root : rootsOf(sceneId)) world_->destroyImmediate(*root);
    std::erase_if(scenes_, [&](const Scene& s) { return s.id == sceneId; });
    if (active_ == sceneId) setActiveScene(scenes_.back().id);
}

}  // namespace qv
