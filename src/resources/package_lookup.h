#pragma once
// Finds files of the app package (the content folder) by relative path,
// ignoring the case of every part, as asset names are written in any case in
// tables and templates. Paths that would leave the package ("..", absolute
// paths, empty parts) find nothing. Folder listings are read once and kept:
// the package does not change while the game runs.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::game {

class PackageLookup {
  public:
    explicit PackageLookup(std::filesystem::path root = {}) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root);

    // The file at `relative` ("Sounds/SoundFX/Hit.ogg"), matched ignoring case.
    std::optional<std::filesystem::path> find(std::string_view relative) const;
    // The first of relative + each extension (".ogg", ...), matched ignoring case.
    std::optional<std::filesystem::path> findWithExtensions(
        std::string_view relative, const std::vector<std::string>& extensions) const;
    // The package-relative spelling of a found file, "/"-separated, as it is on disk.
    std::string relativeOf(const std::filesystem::path& file) const;

    void forget() { listings_.clear(); }

  private:
    // The entry of `folder` whose name equals `name` ignoring case.
    std::optional<std::filesystem::path> entry(const std::filesystem::path& folder,
                                               std::string_view name) const;

    std::filesystem::path root_;
    mutable std::map<std::filesystem::path, std::vector<std::string>> listings_;
};

}  // namespace qv::game
