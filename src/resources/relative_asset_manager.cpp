/*
 * Reads the dependency lists of units and windows from the package's JSON files into the current
 * game's Tables, and answers queries with fresh copies that carry a folder prefix. Init has to run
 * first: it fills the tables file by file, then joins reflected records and lowers the common
 * lists. The getters build new vectors, whereas find points into the table itself.
 */
#include "resources/relative_asset_manager.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/base/files.h"
#include "resources/package_lookup.h"

namespace qv::game {
namespace {

using nlohmann::json;

std::vector<std::string> prefixed(const char* prefix, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const std::string& name : names) out.push_back(prefix + name);
    return out;
}

std::vector<std::string> textArray(const json& node) {
    if (!node.is_array()) throw std::runtime_error("an array of names is expected");
    std::vector<std::string> out;
    // An item that is not a string throws, and read then drops the whole file, not just that item.
    for (const json& item : node) out.push_back(item.get<std::string>());
    return out;
}

// The package JSON file, parsed; none (logged with its name) when it is
// missing or unreadable.
std::optional<json> LoadData(const std::string& resName) {
    PackageLookup package(GameContext::current().contentRoot());
    auto file = package.find(resName);
    auto text = file ? readFileText(*file) : std::nullopt;
    if (!text) {
        GameLog::Warn("unit dependencies: no file {0}", resName);
        return std::nullopt;
    }
    try {
        return json::parse(*text);
    } catch (const std::exception& e) {
        GameLog::Error("unit dependencies: {0} is not JSON: {1}", resName, e.what());
        return std::nullopt;
    }
}

// Reads one file into `fill`; a file of the wrong shape is logged and skipped.
template <class Fill>
void read(const std::string& resName, Fill fill) {
    auto root = LoadData(std::string(RelativeAssetManager::BasePath) + resName);
    if (!root) return;
    // Catches wrong shapes and types found while filling; syntax errors were already caught in
    // LoadData. Either way Init goes on with the next file.
    try {
        fill(*root);
    } catch (const std::exception& e) {
        GameLog::Error("unit dependencies: {0}{1}: {2}", RelativeAssetManager::BasePath, resName,
                       e.what());
    }
}

}  // namespace

RelativeAssetManager::Tables& RelativeAssetManager::tables() {
    return GameContext::current().statics<Tables>(typeid(Tables));
}

void RelativeAssetManager::Init() {
    Tables& t = tables();
    read("dependencies.json", [&](const json& root) {
        // Filled aside and moved in at the end, so a bad record halfway leaves the table as it was
        // instead of half replaced. Ids that differ in case only share an entry, and the later one
        // wins.
        decltype(t.dependencyMap) map;
        for (const auto& [id, node] : root.items()) {
            RelativeAsset asset;
            if (node.contains("characters")) asset.characters = textArray(node.at("characters"));
            if (node.contains("effect")) asset.effect = textArray(node.at("effect"));
            if (node.contains("sound")) asset.sound = textArray(node.at("sound"));
            // A missing reflectId gives an empty string, but one of another type throws, as does a
            // record that is not an object; both reject the file.
            asset.reflectId = node.value("reflectId", std::string());
            map[id] = std::move(asset);
        }
        t.dependencyMap = std::move(map);
    });
    read("gui_module.json", [&](const json& root) {
        decltype(t.guiModuleMap) map;
        for (const auto& [window, modules] : root.items()) map[window] = textArray(modules);
        t.guiModuleMap = std::move(map);
    });
    read("common_effect.json", [&](const json& root) { t.commonEffects = textArray(root); });
    read("common_sound.json", [&](const json& root) { t.commonSounds = textArray(root); });
    read("common_gui.json", [&](const json& root) { t.commonGUIs = textArray(root); });

    // A record that reflects another also takes that one's lists (one level).
    for (auto& [id, asset] : t.dependencyMap) {
        if (asset.reflectId.empty()) continue;
        auto other = t.dependencyMap.find(asset.reflectId);
        // An unknown id is passed over without a log. A record that names itself is skipped, or
        // its lists would be doubled.
        if (other == t.dependencyMap.end() || &other->second == &asset) continue;
        const RelativeAsset source = other->second;
        // Names are appended without removing duplicates: effects [a] reflecting [a, b] become [a,
        // a, b].
        asset.characters.insert(asset.characters.end(), source.characters.begin(),
                                source.characters.end());
        asset.effect.insert(asset.effect.end(), source.effect.begin(), source.effect.end());
        asset.sound.insert(asset.sound.end(), source.sound.begin(), source.sound.end());
    }
    // Unit and module lists are not lowered and keep the spelling of their JSON file.
    ListToLower(t.commonEffects);
    ListToLower(t.commonSounds);
    ListToLower(t.commonGUIs);
}

void RelativeAssetManager::ListToLower(std::vector<std::string>& list) {
    for (std::string& entry : list) entry = toLowerAscii(entry);
}

std::vector<std::string> RelativeAssetManager::GetRelativeCharacters(
    int /*id*/, std::vector<int>& relativeUnits) {
    // Emptied so that a caller who reuses the list doesn't see units from an earlier call.
    relativeUnits.clear();
    return {};
}

std::vector<std::string> RelativeAssetManager::GetCommonEffects() {
    return prefixed("effect/", tables().commonEffects);
}

std::vector<std::string> RelativeAssetManager::GetCommonSounds() {
    return prefixed("sound/", tables().commonSounds);
}

// The pointer is good until Init replaces the map, so don't keep it across a reload.
const RelativeAsset* RelativeAssetManager::find(const std::string& unitId) {
    const auto& map = tables().dependencyMap;
    auto it = map.find(unitId);
    return it == map.end() ? nullptr : &it->second;
}

std::vector<std::string> RelativeAssetManager::GetRelativeEffects(int id) {
    // Ids are looked up in plain decimal: 12 matches the key "12" but not "012". An unknown unit
    // gives an empty list and no log.
    const RelativeAsset* asset = find(std::to_string(id));
    return asset ? prefixed("effect/", asset->effect) : std::vector<std::string>{};
}

std::vector<std::string> RelativeAssetManager::GetRelativeSounds(int id) {
    const RelativeAsset* asset = find(std::to_string(id));
    return asset ? prefixed("sound/", asset->sound) : std::vector<std::string>{};
}

std::vector<std::string> RelativeAssetManager::GetRelativeModules(const std::string& windowName) {
    const auto& map = tables().guiModuleMap;
    auto it = map.find(windowName);
    // Unlike an unknown unit, an unknown window is logged as an error. A window listed with an
    // empty array is known and gives an empty list quietly.
    if (it == map.end()) {
        GameLog::Error("Load GUI error: Not Found in bundle: <color=magenta>[{0}]</color>",
                       windowName);
        return {};
    }
    return prefixed("gui/", it->second);
}

}  // namespace qv::game
