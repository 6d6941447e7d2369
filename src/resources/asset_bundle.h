#pragma once
// One downloadable resource file as it lies on disk: the package copy or the
// download cache's copy. Loaders open the file themselves (songs are streamed
// by the audio system), so a bundle keeps only where the file is; bytes() and
// text() read it on demand.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "resources/res_callbacks.h"

namespace qv::game::Resvane {

class AssetBundle {
  public:
    AssetBundle(std::string name, std::filesystem::path file, std::int64_t size);

    // The bundle of a file, or none when it is missing, not a regular file or
    // empty (an unusable copy).
    static std::shared_ptr<AssetBundle> open(std::string name, std::filesystem::path file);

    const std::string& name() const { return name_; }  // group path, e.g. "sounds/intro"
    const std::filesystem::path& file() const { return file_; }
    std::int64_t size() const { return size_; }  // bytes

    // The whole file; none when it cannot be read (anymore).
    std::optional<Bytes> bytes() const;
    std::optional<std::string> text() const;

  private:
    std::string name_;
    std::filesystem::path file_;
    std::int64_t size_;
};

}  // namespace qv::game::Resvane
