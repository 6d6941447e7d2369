#pragma once
// Character templates of the package folder "Characters/", cached by name.
// A name found nowhere is remembered as a miss. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "resources/package_template.h"

namespace qv::game {

class CharacterAssetManager : public Singleton<CharacterAssetManager> {
  public:
    using OnLoad = std::function<void(int index)>;

    static std::string BasePath() { return "characters/"; }

    // Answers every entry inside the call. Entries may carry the prefix
    // "characters/"; a recorded miss is tried again.
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad);
    // The cached template (none for a recorded miss), else a package load.
    TemplatePtr Load(const std::string& assetName);
    // Empties the cache; the compiled templates stay with the template library.
    void UnloadAll() { mLoadedAssets.clear(); }

    bool isCached(const std::string& name) const { return mLoadedAssets.count(name) != 0; }
    std::size_t cachedCount() const { return mLoadedAssets.size(); }

  private:
    std::map<std::string, TemplatePtr> mLoadedAssets;  // none: a recorded miss
};

}  // namespace qv::game
