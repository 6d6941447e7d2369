#pragma once
// Reads animation clips and animator controllers from their XML files (the
// format is described in docs/animation.md). A file that cannot be read gives
// nullptr and a message "file:line: what is wrong" in *error.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"

namespace qv {

std::shared_ptr<AnimationClip> loadAnimationClip(const std::filesystem::path& file,
                                                 std::string* error = nullptr);
std::shared_ptr<AnimatorController> loadAnimatorController(const std::filesystem::path& file,
                                                           std::string* error = nullptr);

// The same from text; `source` names it in messages, and clip files named
// inside a controller are found relative to `baseDir`.
std::shared_ptr<AnimationClip> parseAnimationClip(std::string_view xml, std::string_view source,
                                                  std::string* error = nullptr);
std::shared_ptr<AnimatorController> parseAnimatorController(std::string_view xml,
                                                            std::string_view source,
                                                            const std::filesystem::path& baseDir,
                                                            std::string* error = nullptr);

}  // namespace qv
