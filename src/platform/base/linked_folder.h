#pragma once
// A folder that mirrors another through symbolic links, with one subfolder
// opened up: its files are linked one by one, so that some can be left out
// and files of the caller's own put in their place. Test and benchmark games
// run on such a copy of the content without copying it.

#include <filesystem>
#include <functional>

namespace qv {

// Mirrors `from` into `to` (made if missing); in the subfolder `opened` only
// the files for which `keep` holds are linked.
inline void linkFolderOpening(const std::filesystem::path& from, const std::filesystem::path& to,
                              const std::filesystem::path& opened,
                              const std::function<bool(const std::filesystem::path&)>& keep) {
    namespace fs = std::filesystem;
    fs::create_directories(to / opened);
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.path().filename() != opened)
            fs::create_directory_symlink(fs::canonical(entry.path()), to / entry.path().filename());
    for (const auto& file : fs::directory_iterator(from / opened))
        if (keep(file.path()))
            fs::create_symlink(fs::canonical(file.path()), to / opened / file.path().filename());
}

}  // namespace qv
