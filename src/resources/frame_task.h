#pragma once
// Cache loads that the scheduler steps once per frame, in order.

#include <filesystem>
#include <string>

#include "resources/res_callbacks.h"

namespace qv::game::Resvane {

enum class FrameState { Nothing = 0, Slow = 1, Finish = 2 };

class FrameTask {
  public:
    FrameTask(std::string path, std::string tag) : path(std::move(path)), tag(std::move(tag)) {}
    virtual ~FrameTask() = default;
    // Nothing: go on with the next task; Slow: no more this frame; Finish: done.
    virtual FrameState Update() = 0;

    std::string path;
    std::string tag;
};

// Opens a cache file as an asset bundle.
class FrameTaskAssetBundle : public FrameTask {
  public:
    FrameTaskAssetBundle(std::filesystem::path file, std::string path, std::string tag,
                         OnBundle onload);
    FrameState Update() override;

    OnBundle onload;

  private:
    std::filesystem::path file_;
};

// Reads a cache file's bytes.
class FrameTaskBytes : public FrameTask {
  public:
    FrameTaskBytes(std::filesystem::path file, std::string path, std::string tag, OnBytes onload);
    FrameState Update() override;

    OnBytes onload;

  private:
    std::filesystem::path file_;
};

}  // namespace qv::game::Resvane
