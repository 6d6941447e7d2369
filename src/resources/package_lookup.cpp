/*
 * Resolves a package path one part at a time, matching each part against a sorted listing of its
 * folder, so that a wrongly cased name is found even where the file system tells cases apart. find
 * walks the parts through entry, which fills the listing cache on first use of a folder.
 */
#include "resources/package_lookup.h"

#include <algorithm>
#include <system_error>

#include "platform/base/files.h"
#include "platform/base/text.h"

namespace qv::game {
namespace fs = std::filesystem;

void PackageLookup::setRoot(fs::path root) {
    root_ = std::move(root);
    listings_.clear();
}

std::optional<fs::path> PackageLookup::entry(const fs::path& folder, std::string_view name) const {
    auto it = listings_.find(folder);
    if (it == listings_.end()) {
        // A folder that can't be read is kept as an empty listing, and so keeps missing until
        // setRoot or forget clears the cache.
        std::vector<std::string> names;
        std::error_code ec;
        for (fs::directory_iterator d(folder, ec), end; !ec && d != end; d.increment(ec))
            names.push_back(d->path().filename().string());
        // An exact spelling wins over one that differs in case only.
        std::sort(names.begin(), names.end());
        it = listings_.emplace(folder, std::move(names)).first;
    }
    const auto& names = it->second;
    // With "Hit.ogg" and "hit.ogg" on disk, "hit.ogg" gets its exact match here, while "HIT.ogg"
    // falls to the scan below and gets "Hit.ogg", the first in sort order.
    if (std::binary_search(names.begin(), names.end(), std::string(name))) return folder / name;
    for (const std::string& candidate : names)
        if (equalsIgnoreCase(candidate, name)) return folder / candidate;
    return std::nullopt;
}

std::optional<fs::path> PackageLookup::find(std::string_view relative) const {
    if (root_.empty() || !isSafeRelativePath(relative)) return std::nullopt;
    fs::path at = root_;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        auto found = entry(at, relative.substr(start, end - start));
        if (!found) return std::nullopt;
        at = *found;
        start = end + 1;
    }
    std::error_code ec;
    // The last part may have matched a folder, which is no result.
    if (!fs::is_regular_file(at, ec)) return std::nullopt;
    return at;
}

std::optional<fs::path> PackageLookup::findWithExtensions(
    std::string_view relative, const std::vector<std::string>& extensions) const {
    for (const std::string& extension : extensions)
        if (auto file = find(std::string(relative) + extension)) return file;
    return std::nullopt;
}

std::string PackageLookup::relativeOf(const fs::path& file) const {
    return file.lexically_relative(root_).generic_string();
}

}  // namespace qv::game
