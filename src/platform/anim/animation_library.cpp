/*
 * Serves controllers and clips from maps keyed by the path exactly as given, loading from the root
 * folder on the first request.
 */
#include "platform/anim/animation_library.h"

#include "platform/anim/animation_loader.h"
#include "platform/base/log.h"

namespace qv {

std::shared_ptr<const AnimatorController> AnimationLibrary::controller(std::string_view path) {
    if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
    std::string error;
    std::shared_ptr<const AnimatorController> loaded = loadAnimatorController(root_ / path, &error);
    if (!loaded) log::error("{}", error);
    // A failed load is stored too, as nullptr, which keeps later requests from reading the file
    // and logging again.
    controllers_.emplace(std::string(path), loaded);
    return loaded;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::clip(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    std::string error;
    std::shared_ptr<const AnimationClip> loaded = loadAnimationClip(root_ / path, &error);
    if (!loaded) log::error("{}", error);
    clips_.emplace(std::string(path), loaded);
    return loaded;
}

// Replaces an entry already under the path; pointers handed out earlier keep the old controller
// alive.
void AnimationLibrary::add(std::string path, std::shared_ptr<const AnimatorController> controller) {
    controllers_[std::move(path)] = std::move(controller);
}

}  // namespace qv
