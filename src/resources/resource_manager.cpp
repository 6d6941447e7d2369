/*
 * Keeps asset bundles in one registry behind static calls, looked up by lower-cased path. A load
 * is marked in mLoadingBundles while it is under way and, when it succeeds, ends in
 * mLoadedAssetBundles, from which the getters answer without loading anything. A bundle loaded
 * with dontUnload is also entered in mDontUnloadBundles, the map a full unload falls back to.
 */
#include "resources/resource_manager.h"

#include <algorithm>
#include <cctype>

#include "platform/base/log.h"
#include "resources/asset_bundle.h"
#include "resources/const.h"
#include "resources/resmgr_native.h"

namespace qv::game::Resvane {
namespace {

// "UI/Main" and "ui/main" give the same key. The lambda takes unsigned char because std::tolower
// is undefined for negative char values.
std::string key(std::string_view path) {
    std::string lower(path);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

void ResourceManager::LoadAssetBundleAsync(std::string_view path, OnLoad onLoad,
                                           OnProgress onProgress, bool dontUnload) {
    auto& self = Instance();
    const std::string name = key(path);
    if (auto it = self.mLoadedAssetBundles.find(name); it != self.mLoadedAssetBundles.end()) {
        if (onLoad) onLoad(it->second);
        return;
    }
    if (self.mLoadingBundles.count(name) != 0) {
        if (onLoad) onLoad(nullptr);
        return;
    }
    // Marked before the request goes out, because the callback erases the mark: an answer given
    // inside the call would otherwise leave the path marked as loading.
    self.mLoadingBundles.insert(name);
    ResmgrNative::Instance().LoadAssetBundleAsync(
        Const::RES_GROUP, path, "",
        [name, onLoad = std::move(onLoad), dontUnload](std::shared_ptr<AssetBundle> bundle,
                                                       const std::string&) {
            // The registry may be gone by the time the answer comes; then nothing is recorded, but
            // onLoad is still called.
            auto* registry = existing();
            if (registry) {
                // The mark goes on failure too, so that a later call can try again.
                registry->mLoadingBundles.erase(name);
                if (bundle) {
                    registry->mLoadedAssetBundles[name] = bundle;
                    if (dontUnload) registry->mDontUnloadBundles[name] = bundle;
                }
            }
            if (onLoad) onLoad(std::move(bundle));
        },
        std::move(onProgress));
}

std::shared_ptr<AssetBundle> ResourceManager::GetLoadedAssetBundle(std::string_view path) {
    auto& self = Instance();
    auto it = self.mLoadedAssetBundles.find(key(path));
    if (it == self.mLoadedAssetBundles.end()) {
        log::error("Fail to load bundle, {}", path);
        return nullptr;
    }
    return it->second;
}

std::shared_ptr<AssetBundle> ResourceManager::LoadAsset(std::string_view path,
                                                        std::string_view assetName) {
    auto& self = Instance();
    auto it = self.mLoadedAssetBundles.find(key(path));
    if (it == self.mLoadedAssetBundles.end()) {
        log::error("Fail to load asset from resouse manager, {}-{}", path, assetName);
        return nullptr;
    }
    return it->second;
}

void ResourceManager::UnloadAssetBundle(std::string_view path, bool /*unloadAllLoadedObjects*/) {
    auto& self = Instance();
    const std::string name = key(path);
    self.mLoadedAssetBundles.erase(name);
    self.mDontUnloadBundles.erase(name);
}

void ResourceManager::UnloadAllAssetBunblde() {
    auto& self = Instance();
    // This copies the kept map, so the next full unload finds the same bundles in it again.
    self.mLoadedAssetBundles = self.mDontUnloadBundles;
}

}  // namespace qv::game::Resvane
