/*
 * Turns chart names into texts held in memory. Preload answers an entry from the cache, then from
 * the package, and otherwise asks the resource kit, which may answer after the call has returned,
 * so Load finds a text once onLoad has reported its index. Imported songs go through a map of
 * their own, filled by PreLoadDIY and read by LoadDIY, so equal names in the two sets don't
 * collide. CheckNoteFileExist and Predown talk to the kit and leave both maps alone.
 */
#include "resources/note_asset_manager.h"

#include <system_error>

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/base/files.h"
#include "resources/res_info.h"
#include "resources/resmgr_native.h"

namespace qv::game {
namespace {

constexpr std::string_view kTxt = ".txt";

std::string withTxt(std::string_view name) {
    std::string full(name);
    if (!full.ends_with(kTxt)) full += kTxt;
    return full;
}

}  // namespace

NoteAssetManager::NoteAssetManager() {
    const GameContext& game = GameContext::current();
    mDIYNotePath = game.dataDir() / "DIYNotes";
    package_.setRoot(game.contentRoot());
}

void NoteAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad,
                               OnProgress onProgress) {
    for (std::size_t i = 0; i < resList.size(); ++i) {
        const int index = static_cast<int>(i);
        // An empty entry counts as ready, so a caller that counts answers still gets one for this
        // index.
        if (resList[i].empty()) {
            if (onLoad) onLoad(index);
            continue;
        }
        // "notes/song1" grows to "notes/song1.txt" and is cut to the key "song1.txt"; BundlePath
        // then puts the prefix back for the kit's path.
        std::string resName = withTxt(resList[i]);
        if (resName.starts_with(BasePath())) resName.erase(0, BasePath().size());
        PreloadInternal(BundlePath(resName), resName, index, onLoad, onProgress);
    }
}

void NoteAssetManager::PreloadInternal(const std::string& resPath, const std::string& resName,
                                       int index, const OnLoad& onLoad,
                                       const OnProgress& onProgress) {
    if (mLoadedAssets.contains(resName)) {
        if (onLoad) onLoad(index);
        return;
    }
    // The name has ended in ".txt" since Preload, so the subtraction can't wrap. The package is
    // tried with the ending first, then with the bare stem; a file that is found but can't be read
    // falls through to the kit.
    const std::string stem = resName.substr(0, resName.size() - kTxt.size());
    if (auto file = package_.findWithExtensions("Notes/" + stem, {".txt", ""}))
        if (auto text = readFileText(*file)) {
            mLoadedAssets[resName] = std::move(*text);
            if (onLoad) onLoad(index);
            return;
        }
    // The callback holds a plain this, which doesn't keep the manager alive. alive_ dies with the
    // manager, so the expired test has to come before any member is touched.
    std::weak_ptr<bool> alive = alive_;
    Resvane::ResmgrNative::Instance().LoadAssetTextAsync(
        kGroup, resPath, resName,
        [this, alive, resPath, index, onLoad](std::optional<std::string> text,
                                              const std::string& tag) {
            if (alive.expired()) return;
            // An empty text from the kit counts as a miss and is not cached, so a later Preload
            // asks for it again.
            if (!text || text->empty()) {
                GameLog::Warn(
                    "Load Notes error: Not Found Note in bundle: <color=magenta>[{0}-{1}]</color>",
                    resPath, tag);
                if (onLoad) onLoad(-1);
                return;
            }
            mLoadedAssets[tag] = std::move(*text);
            if (onLoad) onLoad(index);
        },
        onProgress);
}

const std::string* NoteAssetManager::Load(std::string_view assetName) const {
    // A leading "notes/" is not removed here, so pass the name in its cached form: "song1" or
    // "song1.txt".
    const std::string name = withTxt(assetName);
    if (auto it = mLoadedAssets.find(name); it != mLoadedAssets.end()) return &it->second;
    GameLog::Warn("Load Notes error: Not Found Text: <color=magenta>[{0}]</color>", name);
    return nullptr;
}

void NoteAssetManager::PreLoadDIY(std::string_view /*name*/) {
    std::error_code error;
    if (!std::filesystem::is_directory(mDIYNotePath, error)) return;
    // The error_code forms keep a folder that can't be read from throwing; the walk just ends
    // early. Files with one stem in different subfolders share a key, and the one visited last
    // stays: "a/x.txt" and "b/x.txt" both become "x".
    for (std::filesystem::recursive_directory_iterator it(mDIYNotePath, error), end;
         !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        if (auto text = readFileText(it->path()))
            mDIYAssetsNotes[it->path().stem().string()] = std::move(*text);
    }
}

const std::string* NoteAssetManager::LoadDIY(std::string_view name) const {
    auto it = mDIYAssetsNotes.find(name);
    return it == mDIYAssetsNotes.end() ? nullptr : &it->second;
}

bool NoteAssetManager::CheckNoteFileExist(std::string_view name) const {
    const auto& kit = Resvane::ResmgrNative::Instance();
    return kit.CheckFileExist(kGroup, BundlePath(withTxt(name))) || kit.CheckNoteResources(name);
}

void NoteAssetManager::Predown(std::string_view name) {
    auto& kit = Resvane::ResmgrNative::Instance();
    // The group keeps charts under their file names, so the ending belongs to the path.
    const std::string path = BundlePath(withTxt(name));
    if (kit.CheckFileExist(kGroup, path)) return;
    // The callback copies path because it can run after this function has returned.
    kit.Download(kGroup, path,
                 [path](Resvane::ResInfo&, const Resvane::ResError& error) {
                     if (error) GameLog::Info("chart {} not pre-downloaded", path);
                 },
                 {});
}

}  // namespace qv::game
