#pragma once
// Folder names of asset bundles in the package and the data folder.

#include <string_view>

namespace qv::game {

struct AssetBundleConfig {
    static constexpr std::string_view AssetBundlesFolderName = "AssetBundles";
    static constexpr std::string_view AssetBundleSuffix = "";
    static constexpr std::string_view AssetsFolderName = "AssetsPackage";
};

}  // namespace qv::game
