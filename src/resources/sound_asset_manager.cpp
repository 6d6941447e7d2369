/*
 * Turns sound names into cached clips, trying the cache first, then the package files and, for
 * Preload, a downloaded bundle last. Package effects are decoded on the spot, while songs and
 * bundle files become entries in pending_ that carry the callers waiting for them. SoundLoadPump
 * calls Update at each frame's start, which moves finished loads into mLoadedClips and answers the
 * waiters. Imported songs take the same road under keys of their own. UnloadAll empties the cache
 * but sets background music of the package aside in retained_, where the package search looks
 * before it opens a file.
 */
#include "resources/sound_asset_manager.h"

#include <filesystem>
#include <utility>

#include "core/game_log.h"
#include "platform/audio/audio_system.h"
#include "platform/base/files.h"
#include "platform/scene/timers.h"
#include "platform/scene/world.h"
#include "resources/asset_bundle.h"
#include "resources/const.h"
#include "resources/resmgr_native.h"

namespace qv::game {
namespace {

// Where sound bundles live, and the start-up group that may hold one too.
constexpr std::string_view kMusicGroup = Const::RES_GROUP1;
constexpr std::string_view kGameGroup = Const::RES_GROUP;

const std::vector<std::string> kExtensions{".ogg", ".wav", ".mp3"};
// Folders are searched in the order given, so a name present in both SoundUI and Songs is a
// decoded effect for Preload but a streamed song for Load. A name found just in "Music/" is no
// package file for Preload, which goes on to the bundle.
const std::vector<std::string> kPreloadFolders{"Sounds/SoundFX/", "Sounds/SoundUI/",
                                               "Sounds/Songs/"};
const std::vector<std::string> kLoadFolders{"Sounds/SoundFX/", "Sounds/Songs/", "Sounds/SoundUI/",
                                            "Music/"};

// Songs are streamed; everything else is short and decoded in full.
bool isSongFolder(const std::string& folder) {
    return folder == "Sounds/Songs/" || folder == "Music/";
}

// Bare name and bundle path of an entry given either way.
std::pair<std::string, std::string> splitName(const std::string& entry) {
    // "click" and "sounds/click" both give {"click", "sounds/click"}. The prefix is compared with
    // case, so "Sounds/click" counts as a bare name.
    const std::string base = SoundAssetManager::BasePath();
    if (entry.rfind(base, 0) == 0) return {entry.substr(base.size()), entry};
    return {entry, base + entry};
}

// Completes song loads at the start of every frame.
class SoundLoadPump : public WorldService {
  public:
    explicit SoundLoadPump(World& /*world*/) {}
    void beforeStep() override {
        if (auto* manager = SoundAssetManager::existing()) manager->Update();
    }
};

}  // namespace

// One load under way and those who asked for it: a further request for the same name adds a
// waiter, not a second load. bundlePath also decides how Update reports and records a failure.
struct SoundAssetManager::PendingSong {
    ClipLoad load;
    std::vector<Waiter> waiters;
    std::string bundlePath;  // empty for a package file
};

SoundAssetManager::SoundAssetManager()
    : package_(GameContext::exists() ? GameContext::current().contentRoot()
                                     : std::filesystem::path{}) {}

// Defined here, where PendingSong is complete: the unique_ptrs in pending_ cannot be destroyed
// with just the header's forward declaration in sight.
SoundAssetManager::~SoundAssetManager() = default;

void SoundAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad) {
    Preload(resList, std::move(onLoad), {});
}

void SoundAssetManager::Preload(const std::vector<std::string>& resList, OnLoad onLoad,
                                OnProgress onProgress) {
    for (std::size_t i = 0; i < resList.size(); ++i) {
        const int index = static_cast<int>(i);
        // An empty entry asks for no sound and is answered as a success, so a caller that counts
        // answers still reaches the length of its list.
        if (resList[i].empty()) {
            if (onLoad) onLoad(index);
            continue;
        }
        auto [name, path] = splitName(resList[i]);
        PreloadInternal(path, name, index, onLoad, onProgress);
    }
}

void SoundAssetManager::PreloadInternal(const std::string& resPath, const std::string& resName,
                                        int index, OnLoad onLoad, OnProgress onProgress) {
    auto answer = [&](int result) {
        if (onLoad) onLoad(result);
    };
    if (std::find(mLoadedUnitAssets.begin(), mLoadedUnitAssets.end(), resName) !=
        mLoadedUnitAssets.end()) {
        answer(index);
        return;
    }
    // A null entry is a recorded miss. It does not stop a preload, which searches again and may
    // still get the sound from a bundle that Load never looks at.
    if (auto it = mLoadedClips.find(resName); it != mLoadedClips.end() && it->second) {
        answer(index);
        return;
    }
    // A name that would leave the sound folders names no sound.
    if (!isSafeRelativePath(resName)) {
        GameLog::Warn("Load Sound error: Not Found bundle: <color=magenta>[{0}-{1}]</color>",
                      resPath, resName);
        answer(-1);
        return;
    }
    // This has to come before the package search, which would otherwise start loading the same
    // song again. The request joins the running load and is answered with it.
    if (auto it = pending_.find(resName); it != pending_.end()) {
        it->second->waiters.push_back({index, std::move(onLoad)});
        return;
    }
    bool song = false;
    // The search has three outcomes. A clip is ready now; a null clip with song set means a load
    // was just entered in pending_ under this name, which is why at() below finds it; null without
    // song means the package has nothing usable and the bundle is tried.
    if (ClipPtr clip = findInPackage(resName, kPreloadFolders, song)) {
        mLoadedClips[resName] = clip;
        answer(index);
        return;
    }
    if (song) {
        pending_.at(resName)->waiters.push_back({index, std::move(onLoad)});
        return;
    }
    // The callback uses this, so the request carries lifetime_ as its owner and is dropped with
    // the manager.
    Resvane::ResmgrNative::Instance().LoadAssetBundleAsync(
        kMusicGroup, resPath, resName,
        [this, resPath, resName, index, onLoad](std::shared_ptr<Resvane::AssetBundle> bundle,
                                                const std::string& /*tag*/) {
            onBundle(resPath, resName, index, onLoad, std::move(bundle));
        },
        std::move(onProgress), CallbackOwner(lifetime_));
}

void SoundAssetManager::onBundle(const std::string& resPath, const std::string& resName, int index,
                                 const OnLoad& onLoad,
                                 std::shared_ptr<Resvane::AssetBundle> bundle) {
    // A missing bundle is answered with -1 but not recorded as a miss, so the next request asks
    // for it again.
    if (!bundle) {
        GameLog::Warn("Load Sound error: Not Found bundle: <color=magenta>[{0}-{1}]</color>",
                      resPath, resName);
        if (onLoad) onLoad(-1);
        return;
    }
    // The bundle is the song's file; it is streamed from there once it is
    // known to hold a clip.
    if (auto it = pending_.find(resName); it != pending_.end()) {
        // Two requests for one bundle can both get this far, since pending_ has no entry while the
        // bundle itself is being fetched. The later one joins the clip load that the earlier one
        // began.
        it->second->waiters.push_back({index, onLoad});
        return;
    }
    auto pending = std::make_unique<PendingSong>();
    pending->load = loadClipAsync(bundle->file().string(), resName, ClipStorage::Streamed);
    pending->waiters.push_back({index, onLoad});
    pending->bundlePath = resPath;
    pending_.emplace(resName, std::move(pending));
    // The waiters are answered from Update alone, so the pump has to be in the world once
    // something is pending.
    GameContext::current().world().service<SoundLoadPump>();
}

ClipPtr SoundAssetManager::findInPackage(const std::string& name,
                                         const std::vector<std::string>& folders, bool& song) {
    song = false;
    for (const std::string& folder : folders) {
        auto file = package_.findWithExtensions(folder + name, kExtensions);
        if (!file) continue;
        // Checked before the folder kind, so retained music comes back at once even from a song
        // folder. song stays false and the callers treat the clip as ready.
        if (auto kept = retained_.find(file->string()); kept != retained_.end())
            return kept->second;
        if (isSongFolder(folder)) {
            auto pending = std::make_unique<PendingSong>();
            pending->load = loadClipAsync(file->string(), name, ClipStorage::Streamed);
            // The entry starts without waiters: PreloadInternal adds one straight after, while
            // Load adds none and its caller has to ask again.
            pending_.emplace(name, std::move(pending));
            packageFiles_[name] = file->string();
            GameContext::current().world().service<SoundLoadPump>();
            song = true;
            return nullptr;
        }
        auto loaded = AudioClip::loadFile(file->string(), name, ClipStorage::Decoded);
        if (!loaded) {
            GameLog::Warn("Load Sound error: {0}", loaded.error());
            // A file that cannot be decoded does not end the search; a later folder may hold the
            // same name.
            continue;
        }
        packageFiles_[name] = file->string();
        return *loaded;
    }
    return nullptr;
}

// Searches the package once per name: the result, null included, is stored and returned from then
// on, until UnloadAll clears it or a finished preload replaces it. Null therefore means either a
// miss or a song still loading, and isLoading tells the two apart.
ClipPtr SoundAssetManager::Load(const std::string& assetName) {
    if (auto it = mLoadedClips.find(assetName); it != mLoadedClips.end()) return it->second;
    if (pending_.count(assetName)) return nullptr;  // a song still loading
    bool song = false;
    ClipPtr clip =
        isSafeRelativePath(assetName) ? findInPackage(assetName, kLoadFolders, song) : nullptr;
    if (song) return nullptr;
    mLoadedClips[assetName] = clip;
    if (!clip)
        GameLog::Warn("Fail load sound prefab from assetbundle: <color=orange>[{0}]</color>",
                      assetName);
    return clip;
}

void SoundAssetManager::Update() {
    const bool simulated =
        GameContext::exists() && GameContext::current().world().service<AudioSystem>().simulated();
    // Finished loads leave the table before any callback runs: a callback
    // may ask for more sounds.
    std::vector<std::pair<std::string, std::unique_ptr<PendingSong>>> done;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // On the simulated clock a load takes exactly one frame, so a scripted
        // run is the same every time.
        if (simulated) it->second->load.wait();
        if (it->second->load.ready()) {
            done.emplace_back(it->first, std::move(it->second));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [name, pending] : done) {
        // The clip is stored before the waiters run, so a callback can fetch it with Load, and the
        // waiter made by PreLoadDIY finds it under its key.
        ClipPtr clip = pending->load.clip();
        const bool fromBundle = !pending->bundlePath.empty();
        if (clip) {
            mLoadedClips[name] = clip;
            if (fromBundle)
                GameLog::Debug("Load Sound Success: bundle: <color=magenta>[{0}-{1}]</color>",
                               pending->bundlePath, name);
        } else if (fromBundle) {
            GameLog::Warn("Load Sound error: Not Found in bundle: <color=magenta>[{0}-{1}]</color>",
                          pending->bundlePath, name);
        } else {
            GameLog::Warn("Load Sound error: {0}", pending->load.error());
            // Package and imported songs that fail are recorded as misses, so Load does not start
            // them again. A failed bundle clip is not recorded.
            mLoadedClips[name] = nullptr;
        }
        // Waiters with the indices 0 and 4 get 0 and 4 on success, and -1 each on failure,
        // whichever lists they came from.
        for (Waiter& waiter : pending->waiters)
            if (waiter.onLoad) waiter.onLoad(clip ? waiter.index : -1);
    }
}

bool SoundAssetManager::CheckFileExist(const std::string& path) {
    auto [name, bundlePath] = splitName(path);
    if (isSafeRelativePath(name))
        for (const std::string& folder : kLoadFolders)
            if (package_.findWithExtensions(folder + name, kExtensions)) return true;
    auto& kit = Resvane::ResmgrNative::Instance();
    if (kit.CheckFileExist(kMusicGroup, bundlePath) || kit.CheckFileExist(kGameGroup, bundlePath))
        return true;
    GameLog::Debug("(ResmgrNative) File {0} Exist False", bundlePath);
    return false;
}

void SoundAssetManager::Predown(const std::string& path) {
    auto [name, bundlePath] = splitName(path);
    if (Resvane::ResmgrNative::Instance().CheckFileExist(kMusicGroup, bundlePath)) {
        GameLog::Debug("(ResmgrNative) File {0} Exist True", bundlePath);
        return;
    }
    GameLog::Debug("(ResmgrNative) File {0} Exist False", bundlePath);
    // Going through Preload means that a cached clip or a package file settles the matter without
    // a download, and that a sound which does arrive is loaded into the cache as well.
    Preload({bundlePath}, {});
}

void SoundAssetManager::PreLoadDIY(const std::string& audioPath, std::function<void()> onFinish) {
    // The record's own file, opened as the plain path it is: "#", "?" and
    // "%" are part of a name. The clip imported last is that file when it
    // bears the same name, since a name has one record.
    constexpr std::string_view kScheme = "file://";
    std::string path = audioPath;
    if (path.rfind(kScheme, 0) == 0) path.erase(0, kScheme.size());
    const std::string name = std::filesystem::path(path).stem().string();
    // An empty path also hands over diyAudio, which may be none. The answer waits for the next
    // frame, so onFinish does not run inside this call.
    if (path.empty() || (diyAudio && diyAudio->name() == name)) {
        GameContext::current().world().service<Timers>().nextFrame(
            lifetime_, [this, onFinish = std::move(onFinish)] {
                AudioDIY = diyAudio;
                if (onFinish) onFinish();
            });
        return;
    }
    // The prefix keeps an imported file apart from a sound of the same name in the shared tables.
    const std::string key = "diy:" + path;
    Waiter waiter{0, [this, key, onFinish = std::move(onFinish)](int index) {
                      auto it = mLoadedClips.find(key);
                      // The entry is looked up anew even on success, since a waiter answered
                      // earlier may have called UnloadAll.
                      AudioDIY = index >= 0 && it != mLoadedClips.end() ? it->second : nullptr;
                      if (onFinish) onFinish();
                  }};
    if (auto it = pending_.find(key); it != pending_.end()) {
        it->second->waiters.push_back(std::move(waiter));
        return;
    }
    auto pending = std::make_unique<PendingSong>();
    pending->load = loadClipAsync(path, name, ClipStorage::Streamed);
    pending->waiters.push_back(std::move(waiter));
    pending_.emplace(key, std::move(pending));
    GameContext::current().world().service<SoundLoadPump>();
}

void SoundAssetManager::UnloadAll() {
    for (auto& [name, clip] : mLoadedClips) {
        // "bgm_menu" loaded from the package is kept under its file path, the key findInPackage
        // looks for. A "bgm" clip with no package file on record is let go like the rest. Loads in
        // pending_ are left alone and enter the cache when they finish.
        if (!clip || name.rfind("bgm", 0) != 0) continue;
        // Background music stays loaded: the next request finds it again
        // through its package file without decoding it anew.
        if (auto file = packageFiles_.find(name); file != packageFiles_.end())
            retained_[file->second] = clip;
    }
    mLoadedClips.clear();
    mLoadedUnitAssets.clear();
}

}  // namespace qv::game
