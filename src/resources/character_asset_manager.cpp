/*
 * Fills one cache of templates from the package by two routes that treat a recorded miss
 * differently. Preload tries a missed name again, while Load returns the stored empty result
 * without another lookup or warning.
 */
#include "resources/character_asset_manager.h"

#include "core/game_log.h"
#include "platform/base/text.h"
#include "resources/package_template.h"

namespace qv::game {
namespace {

constexpr const char* kFolder = "Characters/";

}  // namespace

void CharacterAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad) {
    const std::string base = BasePath();
    for (std::size_t i = 0; i < resList.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string& entry = resList[i];
        // An empty entry loads nothing but is still answered below, so a caller that counts
        // answers reaches resList.size().
        if (!entry.empty()) {
            const bool prefixed = entry.rfind(base, 0) == 0;
            // The cache key drops the prefix and keeps its case: "characters/1001" is stored as
            // "1001". The lower-case path serves only the warning.
            const std::string name = prefixed ? entry.substr(base.size()) : entry;
            const std::string path = prefixed ? entry : base + toLowerAscii(entry);
            auto it = mLoadedAssets.find(name);
            if (it == mLoadedAssets.end() || !it->second) {
                TemplatePtr loaded = loadPackageTemplate(kFolder, name);
                mLoadedAssets[name] = loaded;
                if (!loaded)
                    GameLog::Warn(
                        "Load Charactor error: Not Found Prefab: <color=magenta>[{0}-{1}]</color>",
                        path, name);
            }
        }
        if (onLoad) onLoad(index);
    }
}

TemplatePtr CharacterAssetManager::Load(const std::string& assetName) {
    if (auto it = mLoadedAssets.find(assetName); it != mLoadedAssets.end()) return it->second;
    TemplatePtr loaded = loadPackageTemplate(kFolder, assetName);
    mLoadedAssets[assetName] = loaded;
    if (!loaded)
        GameLog::Warn("Load Charactor error: Not Found Prefab: <color=magenta>[{0}]</color>",
                      assetName);
    return loaded;
}

}  // namespace qv::game
