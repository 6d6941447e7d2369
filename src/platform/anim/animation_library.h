#pragma once
// A world's animation files, loaded once each and shared: animator
// controllers (with their clips) and loose clips, by path relative to a root
// folder (the game's content folder). A file that fails is logged once, with
// file and line, and reads as nullptr from then on.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"
#include "platform/scene/world_service.h"

namespace qv {

class World;

class AnimationLibrary final : public WorldService {
  public:
    explicit AnimationLibrary(World&) {}

    void setRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }

    std::shared_ptr<const AnimatorController> controller(std::string_view path);
    std::shared_ptr<const AnimationClip> clip(std::string_view path);
    // Makes a controller known under a path without a file (tests, generated rigs).
    void add(std::string path, std::shared_ptr<const AnimatorController> controller);

  private:
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
};

}  // namespace qv
