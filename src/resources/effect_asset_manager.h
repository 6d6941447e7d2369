#pragma once
// Effect templates of the package folder "Effect/", cached by name. A
// numbered unit stands for the effects its dependency record lists
// (RelativeAssetManager). Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "resources/character_asset_manager.h"

namespace qv::game {

class EffectAssetManager : public Singleton<EffectAssetManager> {
  public:
    using OnLoad = std::function<void(int index)>;

    static constexpr const char* SFXPrefix = "sfx_";
    static std::string BasePath() { return "effect/"; }

    // Answers every entry inside the call. An entry that reads as an integer
    // is a unit id; others are effect names, with or without "effect/".
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad);
    // Loads the effects every level shares, then calls onLoad(0).
    void PreloadCommon(OnLoad onLoad);
    // The cached template (none for a recorded miss), else a package load.
    TemplatePtr Load(const std::string& assetName);
    void UnloadAll();

    bool isCached(const std::string& name) const { return mLoadedAssets.count(name) != 0; }
    std::size_t cachedCount() const { return mLoadedAssets.size(); }

  private:
    void PreloadInternal(const std::string& resPath, const std::string& resName, int index,
                         bool isUnitId, const OnLoad& onLoad);

    std::map<std::string, TemplatePtr> mLoadedAssets;  // none: a recorded miss
    std::vector<std::string> mLoadedUnitAssets;
};

}  // namespace qv::game
