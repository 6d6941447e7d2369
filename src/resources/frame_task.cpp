/*
 * Carries out one cache load per task: Update does all the work in one call, hands the result and
 * the tag to the callback, and reports Finish.
 */
#include "resources/frame_task.h"

#include "platform/base/files.h"
#include "resources/asset_bundle.h"

namespace qv::game::Resvane {

FrameTaskAssetBundle::FrameTaskAssetBundle(std::filesystem::path file, std::string path,
                                           std::string tag, OnBundle onload_)
    : FrameTask(std::move(path), std::move(tag)),
      onload(std::move(onload_)),
      file_(std::move(file)) {}

FrameState FrameTaskAssetBundle::Update() {
    auto bundle = AssetBundle::open(path, file_);
    // The bundle is opened even without a callback, whereas FrameTaskBytes then skips its read.
    if (onload) onload(std::move(bundle), tag);
    return FrameState::Finish;
}

FrameTaskBytes::FrameTaskBytes(std::filesystem::path file, std::string path, std::string tag,
                               OnBytes onload_)
    : FrameTask(std::move(path), std::move(tag)),
      onload(std::move(onload_)),
      file_(std::move(file)) {}

FrameState FrameTaskBytes::Update() {
    // A failed read also reaches the callback, which must check for it.
    if (onload) onload(readFileBytes(file_), tag);
    return FrameState::Finish;
}

}  // namespace qv::game::Resvane
