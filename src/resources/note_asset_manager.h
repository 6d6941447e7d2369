#pragma once
// The chart loader of the levels, one for the game. Built-in charts come from
// the package ("Notes/<name>.txt"), else from "notes/<name>.txt" of the
// downloaded group "music"; charts of imported songs are the files of the
// "DIYNotes" folder in the data folder. Loaded texts stay cached for later
// levels.
//
// Main thread only; downloads answer in a later frame.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "resources/package_lookup.h"

namespace qv::game {

class NoteAssetManager : public Singleton<NoteAssetManager> {
  public:
    static constexpr std::string_view kGroup = "music";
    // Called once per entry: with its index when the chart is ready, -1 when
    // it could not be had.
    using OnLoad = std::function<void(int index)>;
    using OnProgress = std::function<void(float progress)>;  // 0..1 of a download

    NoteAssetManager();

    static std::string BasePath() { return "notes/"; }
    static std::string BundlePath(std::string_view name) { return BasePath() + std::string(name); }

    // Each name with ".txt" added when it lacks it; a leading "notes/" is
    // dropped for the cache key. Cached and package charts answer inside the
    // call, downloaded ones in a later frame.
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad,
                 OnProgress onProgress = {});
    // The preloaded chart text; none, with a warning, when it was not preloaded.
    const std::string* Load(std::string_view assetName) const;
    // Reads every chart file of the imported-song folder (and its subfolders)
    // under its file name without extension; the argument is not used.
    void PreLoadDIY(std::string_view name);
    // An imported song's chart text, or none.
    const std::string* LoadDIY(std::string_view name) const;

    // The chart is held by the resource kit as "notes/<name>" or by the
    // package as "Notes/<name>.txt". Never fails.
    bool CheckNoteFileExist(std::string_view name) const;
    // Starts a background download of the chart unless the kit holds it;
    // reports nothing.
    void Predown(std::string_view name);
    void UnloadAll() { mLoadedAssets.clear(); }

    const std::filesystem::path& DIYNotePath() const { return mDIYNotePath; }

  private:
    void PreloadInternal(const std::string& resPath, const std::string& resName, int index,
                         const OnLoad& onLoad, const OnProgress& onProgress);

    std::map<std::string, std::string, std::less<>> mLoadedAssets;    // "<name>.txt" -> text
    std::map<std::string, std::string, std::less<>> mDIYAssetsNotes;  // file stem -> text
    std::filesystem::path mDIYNotePath;
    PackageLookup package_;
    // Lets answers of downloads that arrive after the game is gone be dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qv::game
