/*
 * Serves file texts, existence and listings from the disk with the overrides laid on top. An
 * override is consulted first: a text stands in for the file, and an empty optional hides it.
 */
#include "contentcheck/content_files.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "platform/base/files.h"

namespace qv::contentcheck {

namespace fs = std::filesystem;

std::optional<std::string> ContentFiles::read(const std::string& path) const {
    if (const auto it = overrides_.find(path); it != overrides_.end()) return it->second;
    return readFileText(root_ / path);
}

bool ContentFiles::exists(const std::string& path) const {
    if (const auto it = overrides_.find(path); it != overrides_.end())
        return it->second.has_value();
    // The error code keeps a failed lookup from throwing; it then counts as not existing.
    std::error_code ec;
    return fs::is_regular_file(root_ / path, ec);
}

std::vector<std::string> ContentFiles::list(const std::string& folder,
                                            const std::string& extension) const {
    std::set<std::string> found;
    std::error_code ec;
    const fs::path base = root_ / folder;
    // The content folder links its sources in, so links are followed.
    for (auto it = fs::recursive_directory_iterator(
             base, fs::directory_options::follow_directory_symlink, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // The size test comes first because the unsigned subtraction would wrap for a name shorter
        // than the extension.
        if (name.size() < extension.size() ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        // The path is made relative by its text alone, so a linked file keeps its place under the
        // root instead of its target's.
        found.insert(it->path().lexically_relative(root_).generic_string());
    }
    // The added slash keeps "Notes" from matching "NotesOld/a.txt".
    const std::string prefix = folder.empty() ? "" : folder + "/";
    for (const auto& [path, text] : overrides_) {
        if (path.rfind(prefix, 0) != 0 || path.size() < extension.size() ||
            path.compare(path.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        if (text)
            found.insert(path);
        else
            found.erase(path);
    }
    return {found.begin(), found.end()};
}

}  // namespace qv::contentcheck
