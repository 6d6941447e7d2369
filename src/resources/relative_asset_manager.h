#pragma once
// Which characters, effects and sounds a numbered unit depends on, and the
// modules of each window, read from the JSON files of the package folder
// "Common/". Empty until Init() runs. Keys compare ignoring case.

#include <map>
#include <string>
#include <vector>

#include "platform/base/text.h"

namespace qv::game {

// One unit's dependencies. A record with a reflectId also takes the lists of
// the record it names (one level deep).
struct RelativeAsset {
    std::vector<std::string> characters;
    std::vector<std::string> effect;
    std::vector<std::string> sound;
    std::string reflectId;
};

struct IgnoreCaseLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return compareIgnoreCase(a, b) < 0;
    }
};

class RelativeAssetManager {
  public:
    static constexpr const char* BasePath = "Common/";

    // Reads "dependencies.json", "gui_module.json", "common_effect.json",
    // "common_sound.json" and "common_gui.json"; a missing or unreadable file
    // is logged with its name and leaves its table empty.
    static void Init();

    static void ListToLower(std::vector<std::string>& list);
    // Always empty: units name no characters of their own.
    static std::vector<std::string> GetRelativeCharacters(int id, std::vector<int>& relativeUnits);
    static std::vector<std::string> GetCommonEffects();  // "effect/" + name
    static std::vector<std::string> GetCommonSounds();   // "sound/" + name
    static std::vector<std::string> GetRelativeEffects(int id);
    static std::vector<std::string> GetRelativeSounds(int id);
    static std::vector<std::string> GetRelativeModules(const std::string& windowName);

    // The record of a unit id, none without one.
    static const RelativeAsset* find(const std::string& unitId);

    // The tables, per game.
    struct Tables {
        std::map<std::string, RelativeAsset, IgnoreCaseLess> dependencyMap;
        std::map<std::string, std::vector<std::string>, IgnoreCaseLess> guiModuleMap;
        std::vector<std::string> commonEffects;
        std::vector<std::string> commonSounds;
        std::vector<std::string> commonGUIs;
    };
    static Tables& tables();
};

}  // namespace qv::game
