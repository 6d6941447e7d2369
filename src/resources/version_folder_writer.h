#pragma once
// Writes the version files of a folder of resource groups, as they ship in
// the package's streaming assets and lie in the remote storage: for every
// group subfolder "<group>.ver.txt" (its files with hash and size) and the
// all-groups list "allver-141.ver.txt" (each group list's hash and file
// count). Used when the package is built and when a folder is served.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv::game::Resvane {

struct VersionFolderOptions {
    // The groups to list; each is a subfolder (missing ones list no file).
    std::vector<std::string> groups;
    // The version number of every list. None: the number the folder's
    // all-groups list holds, raised by one when any list changes (1 at first).
    std::optional<std::int32_t> version;
};

struct VersionFolderResult {
    std::int32_t version = 0;
    bool changed = false;  // any file written
    std::vector<std::string> warnings;
    std::string error;  // empty on success
};

// The all-groups list's file name: "allver-141.ver.txt".
std::string allGroupsListName();

VersionFolderResult writeVersionFolder(const std::filesystem::path& folder,
                                       const VersionFolderOptions& options);

}  // namespace qv::game::Resvane
