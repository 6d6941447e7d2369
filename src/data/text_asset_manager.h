#pragma once
// The table text cache. Start-up fills it with Preload before any table is
// built: each table's text comes from the package ("Tables/<name>.txt",
// matched ignoring case) when it is there, else from the downloaded resource
// group "game-141" ("tables/<name>.txt") through the resource kit. Texts are
// cached under the bare file name plus ".txt" (compared ignoring case) for
// the life of the game, unless UnloadAll is called.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "resources/package_lookup.h"

namespace qv::game {

class TextAssetManager : public Singleton<TextAssetManager> {
  public:
    // index: the list entry whose text is cached, or -1 for one that neither
    // the package nor the resource group had.
    using OnLoad = std::function<void(int index)>;
    using OnProgress = std::function<void(float progress)>;
    // Asks the downloaded group for a table file ("tables/WeaponData.txt");
    // answers with its text, empty when it has none, now or in a later frame.
    using GroupLoader = std::function<void(const std::string& path, const std::string& fileName,
                                           std::function<void(const std::string& text)> answer)>;

    TextAssetManager();
    ~TextAssetManager() override;

    // One onLoad per entry: package hits and empty entries answer inside the
    // call, the resource group may answer later. onProgress is never called.
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad,
                 OnProgress onProgress = {});
    // The cached text of a table, loading it from the package when it is not
    // cached yet; null (with a warning) when it is in neither. Never asks the
    // resource group: a table only the group has must have been preloaded.
    const std::string* Load(std::string_view assetName);
    void UnloadAll();
    // The folder of table files inside the resource group.
    static std::string BasePath() { return "tables/"; }
    // Queues downloads of the given table files into the resource group.
    void UpdateFiles(const std::vector<std::string>& resList);

    // Where a cached text came from, for messages: the package path as it is
    // on disk ("Tables/WeaponData.txt") or the group's ("game-141/tables/...");
    // the bare file name when it is not cached.
    std::string Origin(std::string_view assetName) const;
    // A text of the package read straight from disk, not through the cache:
    // `resourcePath` has no extension ("Tables/Localization"); `foundAs`
    // receives the package path that matched.
    std::optional<std::string> ReadPackageText(std::string_view resourcePath,
                                               std::string* foundAs = nullptr) const;

    // Replaces the resource-group side (tools and tests without a resource kit).
    void SetGroupLoader(GroupLoader loader);

  private:
    struct Entry {
        std::string text;
        std::string origin;
    };
    static GroupLoader resourceKitLoader();
    void cache(const std::string& fileName, std::string text, std::string origin);
    const Entry* find(std::string_view fileName) const;

    std::unordered_map<std::string, Entry> mLoadedAssets;  // lower-cased file name -> text
    PackageLookup package_;
    GroupLoader groupLoader_;
    // Answers from the resource group that arrive after the cache is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qv::game
