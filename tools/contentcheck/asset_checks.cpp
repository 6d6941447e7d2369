/*
 * Reports sprite and sound names that no file of the package answers to. Both checks turn file
 * lists into a set of names with the same helper, then look up each use in it. Sprites keep their
 * subfolders and ignore case; sounds go by bare name in exact case.
 */
#include "contentcheck/asset_checks.h"

#include <fmt/format.h>

#include <set>

#include "platform/base/text.h"

namespace qv::contentcheck {
namespace {

// Used by position: the first two folders decide whether effects are built, the third only adds
// names.
const std::vector<std::string> kSoundFolders = {"Sounds/SoundFX", "Sounds/SoundUI", "Sounds/Songs"};
const std::vector<std::string> kSoundExtensions = {".ogg", ".wav", ".mp3"};

// Bare file names (no folder, no ending) of a folder's files with one of the endings.
std::set<std::string> stems(const ContentFiles& files, const std::string& folder,
                            const std::vector<std::string>& extensions, bool keepSubfolders) {
    std::set<std::string> names;
    for (const std::string& ext : extensions)
        for (const std::string& path : files.list(folder, ext)) {
            // Relies on each path starting with the folder and a slash. "sprites/icons/star.png"
            // has 22 characters: 8 are skipped and 22 - 7 - 1 - 4 = 10 are kept, "icons/star".
            std::string name =
                path.substr(folder.size() + 1, path.size() - folder.size() - 1 - ext.size());
            // Without a slash find_last_of gives npos, and npos + 1 is 0, so the name stays whole.
            if (!keepSubfolders) name = name.substr(name.find_last_of('/') + 1);
            names.insert(keepSubfolders ? toLowerAscii(name) : name);
        }
    return names;
}

}  // namespace

void checkSprites(const ContentFiles& files, const std::vector<NameUse>& sprites,
                  Findings& findings) {
    const std::set<std::string> known = stems(files, "sprites", {".png"}, true);
    for (const NameUse& use : sprites) {
        if (use.name.empty()) {
            findings.add(use.file, use.line,
                         "an empty sprite name (shows the missing-sprite mark)");
        } else if (!known.count(toLowerAscii(use.name))) {
            findings.add(use.file, use.line,
                         fmt::format("sprite '{}' is not in sprites (no sprites/{}.png)", use.name,
                                     use.name),
                         "sprite " + use.name);
        }
    }
}

bool checkSounds(const ContentFiles& files, const std::vector<NameUse>& sounds,
                 Findings& findings) {
    std::set<std::string> effects;
    for (const std::string& folder : {kSoundFolders[0], kSoundFolders[1]})
        effects.merge(stems(files, folder, kSoundExtensions, false));
    // Asked before the songs are merged: with songs alone in the set, every effect in use would be
    // reported.
    if (effects.empty()) return false;
    effects.merge(stems(files, kSoundFolders[2], kSoundExtensions, false));
    for (const NameUse& use : sounds) {
        std::string name = use.name;
        // The prefix has 7 characters: "sounds/click" is looked up as "click".
        if (name.starts_with("sounds/")) name = name.substr(7);
        if (!effects.count(name))
            findings.add(use.file, use.line,
                         fmt::format("sound '{}' is not a built effect", use.name));
    }
    return true;
}

}  // namespace qv::contentcheck
