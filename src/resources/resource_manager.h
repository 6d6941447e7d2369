#pragma once
// A registry of loaded asset bundles by path (compared in lower case), for
// loaders that want a bundle kept between uses. Bundles load from the group
// "game-141" through the resource kit. Kept bundles survive
// UnloadAllAssetBunblde. The registry belongs to the running game.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "resources/res_callbacks.h"

namespace qv::game::Resvane {

class ResourceManager : public Singleton<ResourceManager> {
  public:
    using OnLoad = std::function<void(std::shared_ptr<AssetBundle> bundle)>;

    // A loaded bundle answers at once; while the same path loads, none
    // answers at once; otherwise it loads and registers (kept with dontUnload).
    static void LoadAssetBundleAsync(std::string_view path, OnLoad onLoad,
                                     OnProgress onProgress = {}, bool dontUnload = false);
    // The asset of a loaded bundle: a bundle is one file, so the bundle itself.
    static std::shared_ptr<AssetBundle> LoadAsset(std::string_view path,
                                                  std::string_view assetName);
    static std::shared_ptr<AssetBundle> GetLoadedAssetBundle(std::string_view path);
    static void UnloadAssetBundle(std::string_view path, bool unloadAllLoadedObjects);
    static void UnloadAllAssetBunblde();

    std::map<std::string, std::shared_ptr<AssetBundle>> mLoadedAssetBundles;
    std::map<std::string, std::shared_ptr<AssetBundle>> mDontUnloadBundles;
    std::map<std::string, std::vector<std::string>> mDependencies;  // never filled
    std::set<std::string> mLoadingBundles;
};

}  // namespace qv::game::Resvane
