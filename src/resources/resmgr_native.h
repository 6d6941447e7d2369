#pragma once
// The resource kit's facade: one per game. It queues every file request of
// the kit (package reads, cache reads, remote fetches and downloads), runs up
// to taskMaxCount of them at a time, completes at most one per frame (Update)
// and offers the loads by group and path that the game's loaders use.
//
// Files come by group ("game-141": tables and small files; "music": song audio
// under "sounds/" and charts under "notes/"), from the package's streaming
// assets, else from the download cache "vercache" in the data folder, else
// from the remote storage, whose object URL template (the setting
// resource_url) has one placeholder {0} for the escaped object path.
//
// Callbacks run on the main thread from Update, unless a load says it answers
// at once. Every load may name an owner; its callback is dropped once the
// owner is gone.
//
//   auto& kit = ResmgrNative::Instance();
//   kit.LoadTextAsset("game-141", "tables/SongData.txt", "", [](auto& text, auto&) { ... });

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/lifetime.h"
#include "resources/down_task.h"
#include "resources/frame_task.h"
#include "resources/local_version.h"
#include "resources/remote_version.h"
#include "resources/res_callbacks.h"
#include "resources/task_state.h"

namespace qv {
class HttpClient;
class World;
}  // namespace qv

namespace qv::game {
class PackageLookup;
}

namespace qv::game::Resvane {

class DownTaskRunner;

struct LoadOptions {
    std::string version;   // of a download: see DownTask::version
    ListedCopy listed;     // of a download: see DownTask::listed
    bool readBody = true;  // false: a local read only finds the file
};

class ResmgrNative {
  public:
    // The running game's kit, made on first use.
    static ResmgrNative& Instance();

    // Takes the HTTP client, world, package and data folder of the running game.
    ResmgrNative();
    ~ResmgrNative();
    ResmgrNative(const ResmgrNative&) = delete;
    ResmgrNative& operator=(const ResmgrNative&) = delete;

    // ---- start-up

    // Builds the version store from the package and cache lists and, with
    // checkRemote, compares it with the remote lists, marks changed and new
    // files and saves the store. onInit(none) when done; also after 3 s while
    // the remote answer is missing, and then possibly once more (callers must
    // take more than one call); onInit(error) when the remote all-groups list
    // could not be fetched. An empty remoteURL never asks the remote storage.
    void BeginInit(std::string remoteURL, OnInit onInit, std::vector<std::string> groups,
                   std::int32_t taskMaxCount, bool checkRemote);

    // The per-frame step: starts queued requests up to the limit, completes at
    // most one finished request, ticks the stall watchdogs, fires TaskFinish
    // once nothing is queued or running.
    void Update();
    // Adds a one-shot callback for the next update that finds the kit idle.
    void WaitForTaskFinish(std::function<void()> finish);
    // Drops the queue and the running downloads without their callbacks
    // (temporary files stay for a resume); plain requests run on.
    void ClearTask(std::string_view exclude = {});

    // ---- the queue

    // Queues a request; a URL already queued or running only takes the new
    // callbacks (the earlier caller's are dropped).
    void Load(std::string url, std::string path, std::string tag, OnRequest onLoad,
              OnProgress onProgress, bool remote, LoadOptions options = {});
    void LoadFromStreamingAssets(std::string path, std::string tag, OnRequest onLoad,
                                 bool readBody = true);
    void LoadFromStreamingAssetsCache(std::string path, std::string tag, OnRequest onLoad,
                                      bool readBody = true);
    // A remote object: a plain fetch, or with `download` a resumable download
    // into the cache folder at `path`.
    void LoadFromRemote(std::string path, std::string tag, OnRequest onLoad, OnProgress onProgress,
                        bool download, std::string version = {}, ListedCopy listed = {});
    // The object URL of a path: lower-cased when its last part has no
    // extension, every byte but unreserved ones percent-escaped ("/" is
    // "%2F"), put in the template's {0}.
    std::string RemoteUrl(std::string_view path) const;

    // ---- queries (answer at once)

    bool CheckGroupExist(std::string_view group) const;
    bool CheckResInfoExist(std::string_view group, std::string_view path) const;
    // Listed and not remote-only (a file marked for update still counts).
    bool CheckFileExist(std::string_view group, std::string_view path) const;
    std::shared_ptr<ResInfo> GetResInfo(std::string_view group, std::string_view path) const;
    bool CheckFileExistCache(std::string_view group, std::string_view path) const;
    // Whether the package holds the chart "Notes/" + the name before ".txt"
    // (as it is, or with ".txt" or ".bytes"; ignoring case).
    bool CheckNoteResources(std::string_view noteName) const;
    // The marked entries of these groups, in group and list order, never "Thumbs.db".
    std::vector<std::shared_ptr<ResInfo>> GetNeedDownloadRes(
        const std::vector<std::string>& groups) const;

    // ---- loads by group and path

    // The text, or "" at once when the group is unknown or lacks the file.
    void LoadTextAsset(std::string_view group, std::string_view path, std::string tag,
                       OnText onLoad, std::optional<CallbackOwner> owner = {});
    // The text; a file the group lacks is downloaded first (none on failure);
    // none at once for an unknown group.
    void LoadAssetTextAsync(std::string_view group, std::string_view path, std::string tag,
                            OnTextAsync onLoad, OnProgress onProgress = {},
                            std::optional<CallbackOwner> owner = {});
    // As above for a bundle; a file of "game-141" is taken from there first.
    void LoadAssetBundleAsync(std::string_view group, std::string_view path, std::string tag,
                              OnBundle onLoad, OnProgress onProgress = {},
                              std::optional<CallbackOwner> owner = {});
    void LoadAssetDataAsync(std::string_view group, std::string_view path, std::string tag,
                            OnBytes onLoad, OnProgress onProgress = {},
                            std::optional<CallbackOwner> owner = {});
    // Without download: none at once when not available.
    void LoadAssetBundle(std::string_view group, std::string_view path, std::string tag,
                         OnBundle onLoad, std::optional<CallbackOwner> owner = {});
    void LoadAssetData(std::string_view group, std::string_view path, std::string tag,
                       OnBytes onLoad, std::optional<CallbackOwner> owner = {});

    // Downloads a file of a known group, listing it first (remote-only) when
    // the group does not.
    void Download(std::string_view group, std::string_view path, OnDown onDown,
                  OnProgress onProgress);

    // ---- cache utilities

    bool SaveToCache(std::string_view path, std::string_view data);
    std::optional<Bytes> LoadFromCacheDirect(std::string_view path) const;
    void LoadAssetBundleFromCache(std::string path, std::string tag, OnBundle onLoad);
    void LoadBytesFromCache(std::string path, std::string tag, OnBytes onLoad);
    void SetCacheUrl(std::filesystem::path url) { cacheurl = std::move(url); }

    // ---- state

    std::size_t taskCount() const { return task_.size(); }
    std::size_t runnerCount() const { return runners_.size(); }

    std::filesystem::path localurl;  // the package's streaming assets
    std::string remoteurl;           // object URL template with one {0}
    std::filesystem::path cacheurl;  // "vercache" in the data folder
    std::int32_t taskMaxCount = 0;   // running requests at most; 0 until BeginInit
    bool checkRemote = false;
    bool taskFinished = true;  // nothing queued or running at the last update
    // Seconds without a received byte after which a running transfer ends as
    // a network error (midway as much as at its start).
    double idleTimeout = 20;
    // Seconds a version list (a plain request, kept in memory) may take in
    // all: a server that trickles bytes keeps the idle time-out from firing,
    // and its progress keeps the stall watchdog off.
    double listTimeout = 60;
    std::shared_ptr<LocalVersion> verLocal;
    std::shared_ptr<RemoteVersion> verRemote;
    TaskState taskState;
    std::function<void()> TaskFinish;

    // Wiring for the parts of the kit.
    HttpClient& http() const { return *http_; }
    World& world() const { return *world_; }
    // The package file of a streaming-assets path, matched ignoring case.
    std::optional<std::filesystem::path> findPackageFile(std::string_view path) const;
    // Reports a request error as analytics events.
    void reportFailure(const DownTask& task, const std::string& error) const;
    void reportRequest(const DownTask& task) const;

  private:
    void finishRunner(const std::shared_ptr<DownTaskRunner>& runner, bool watchdogFailed);
    void compareRemote(const ResError& error, const std::vector<std::string>& groups,
                       const OnInit& onInit);
    template <class Fn>
    Fn guarded(std::optional<CallbackOwner> owner, Fn fn) const;

    std::deque<std::shared_ptr<DownTask>> task_;
    std::vector<std::shared_ptr<DownTaskRunner>> runners_;
    std::vector<std::unique_ptr<FrameTask>> frametask_;
    std::map<std::string, std::shared_ptr<DownTask>, std::less<>> taskList_;

    HttpClient* http_;
    World* world_;
    std::filesystem::path contentRoot_;
    std::unique_ptr<PackageLookup> package_;
    bool waitRemote_ = false;
    Lifetime lifetime_;  // owner of the kit's timers
};

}  // namespace qv::game::Resvane
