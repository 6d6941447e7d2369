/*
 * Loads effect templates into a cache keyed by effect name, asked for by name or by unit. Preload
 * turns a unit number into a prefixed name, and PreloadInternal takes the unit back out of it and
 * loads the effects in that unit's record. An entry that loads nothing is still answered, so
 * callers can count answers. Preloading loads again and overwrites, while Load returns what is
 * cached, misses included.
 */
#include "resources/effect_asset_manager.h"

#include <charconv>

#include "core/game_log.h"
#include "platform/base/text.h"
#include "resources/package_template.h"
#include "resources/relative_asset_manager.h"

namespace qv::game {
namespace {

constexpr const char* kFolder = "Effect/";

// The whole text as a decimal integer.
bool readsAsInteger(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no digit, so "12a" fails the end test; an empty
    // or overflowing text sets ec.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::string withoutPrefix(std::string text, const std::string& prefix) {
    // Searching at position 0 only makes rfind a starts-with test; the prefix is left alone
    // further inside the text.
    if (text.rfind(prefix, 0) == 0) text.erase(0, prefix.size());
    return text;
}

}  // namespace

void EffectAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad) {
    const std::string base = BasePath();
    for (std::size_t i = 0; i < resList.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string& entry = resList[i];
        if (entry.empty()) {
            if (onLoad) onLoad(index);
            continue;
        }
        std::string name = entry;
        int unitId = 0;
        const bool isUnit = readsAsInteger(entry, unitId);
        if (isUnit) {
            // The parsed number is printed again for the lookup, so "01001" is looked up as
            // "1001".
            const RelativeAsset* record = RelativeAssetManager::find(std::to_string(unitId));
            if (!record || (record->reflectId.empty() && record->effect.empty())) {
                if (onLoad) onLoad(index);
                continue;
            }
            // A non-empty reflectId takes the place of the unit's own number, so the effects come
            // from the reflected unit's record.
            name = std::string(SFXPrefix) +
                   (record->reflectId.empty() ? std::to_string(unitId) : record->reflectId);
        }
        name = withoutPrefix(toLowerAscii(name), base);
        PreloadInternal(base + name, name, index, isUnit, onLoad);
    }
}

// isUnitId decides how resName is read: "sfx_1001" gives unit "1001" by dropping four characters,
// so the prefix must stay four long. A unit without a record loads nothing and is still answered.
void EffectAssetManager::PreloadInternal(const std::string& /*resPath*/, const std::string& resName,
                                         int index, bool isUnitId, const OnLoad& onLoad) {
    if (isUnitId) {
        // "sfx_" + the unit (or the unit it reflects): its record lists the effects.
        const std::string unit = resName.size() > 4 ? resName.substr(4) : std::string();
        if (const RelativeAsset* record = RelativeAssetManager::find(unit))
            for (const std::string& effect : record->effect)
                mLoadedAssets[effect] = loadPackageTemplate(kFolder, effect);
    } else {
        mLoadedAssets[resName] = loadPackageTemplate(kFolder, resName);
    }
    if (onLoad) onLoad(index);
}

void EffectAssetManager::PreloadCommon(OnLoad onLoad) {
    const std::string base = BasePath();
    for (const std::string& entry : RelativeAssetManager::GetCommonEffects()) {
        const std::string name = withoutPrefix(entry, base);
        mLoadedAssets[name] = loadPackageTemplate(kFolder, name);
    }
    // The whole common set counts as one entry, hence a single answer with index 0.
    if (onLoad) onLoad(0);
}

TemplatePtr EffectAssetManager::Load(const std::string& assetName) {
    if (auto it = mLoadedAssets.find(assetName); it != mLoadedAssets.end()) return it->second;
    TemplatePtr loaded = loadPackageTemplate(kFolder, assetName);
    mLoadedAssets[assetName] = loaded;
    if (!loaded)
        GameLog::Warn("Load Effect error: Not Found Prefab: <color=magenta>[{0}]</color>",
                      assetName);
    return loaded;
}

void EffectAssetManager::UnloadAll() {
    mLoadedAssets.clear();
    mLoadedUnitAssets.clear();
}

}  // namespace qv::game
