#pragma once
// The files of a content folder as the check reads them. A test can replace a
// file's text or remove it without touching the folder, to show that the
// check catches a fault.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::contentcheck {

class ContentFiles {
  public:
    explicit ContentFiles(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // `path` is relative to the root, with "/" separators ("Tables/ActorData.txt").
    std::optional<std::string> read(const std::string& path) const;
    bool exists(const std::string& path) const;
    // Every regular file under `folder` (recursively) whose name ends with
    // `extension`, as paths relative to the root, sorted. Removed files are
    // left out, replaced ones kept.
    std::vector<std::string> list(const std::string& folder, const std::string& extension) const;

    // Test hooks: a replaced text, or a file that reads as missing.
    void replace(const std::string& path, std::string text) { overrides_[path] = std::move(text); }
    void remove(const std::string& path) { overrides_[path] = std::nullopt; }
    const std::map<std::string, std::optional<std::string>>& overrides() const {
        return overrides_;
    }

  private:
    std::filesystem::path root_;
    std::map<std::string, std::optional<std::string>> overrides_;
};

}  // namespace qv::contentcheck
