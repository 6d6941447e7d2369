/*
 * Ties the version lists, the package, the download cache and the remote storage into one loader.
 * BeginInit creates the local store and compares it with the remote lists, and the queries read
 * the result. Loads become DownTask objects in task_, keyed by URL in taskList_; Update, the
 * per-frame step, moves them into runners_, and finishRunner takes them out and calls back. Queued
 * reads straight from the cache folder go through frametask_ instead. BeginInit must come before
 * group loads, since without verLocal no group is known.
 */
#include "resources/resmgr_native.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/analytics/game_analytics.h"
#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/base/device_facts.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/net/http_client.h"
#include "platform/net/http_url.h"
#include "platform/scene/timers.h"
#include "platform/scene/world.h"
#include "resources/asset_bundle.h"
#include "resources/const.h"
#include "resources/down_task_runner.h"
#include "resources/package_lookup.h"
#include "resources/res_info.h"
#include "resources/res_request.h"
#include "resources/version_text.h"

namespace qv::game::Resvane {
namespace {

// Seconds the remote answer is awaited before start-up hears from the kit.
constexpr float kRemoteWait = 3.0f;

// Just the part after the last slash counts, and a lone dot at the very end is no extension:
// "a/b.ogg" gives true, "v1.2/song" and "a/song." give false.
bool lastPartHasExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = last.find('.');
    return dot != std::string_view::npos && dot + 1 < last.size();
}

std::string lastPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Keeps an exception from a callback inside this call, so that Update goes on with its queues.
// Exceptions not derived from std::exception pass through.
void runGuarded(std::string_view what, const std::string& path, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::error("(ResmgrNative) {} of {} failed: {}", what, path, e.what());
    }
}

// The common path of the asynchronous loads: an unknown group fails at
// once, a file at hand (in its group or, with `orStartupGroup`, in the
// start-up group) begins loading, anything else is downloaded first.
template <class Begin, class Fail>
void loadOrDownload(ResmgrNative& kit, std::string_view group, std::string_view path,
                    std::string tag, bool orStartupGroup, Begin begin, Fail fail,
                    OnProgress onProgress) {
    if (!kit.CheckGroupExist(group)) {
        fail(tag);
        return;
    }
    // CheckFileExist is true just for a listed entry whose state is not UseRemote, so GetResInfo
    // below cannot give null. An entry that waits for an update is loaded as it is.
    if (kit.CheckFileExist(group, path)) {
        begin(*kit.GetResInfo(group, path), std::move(tag));
        return;
    }
    if (orStartupGroup && kit.CheckFileExist(Const::RES_GROUP, path)) {
        begin(*kit.GetResInfo(Const::RES_GROUP, path), std::move(tag));
        return;
    }
    // begin, fail and tag are copied because the answer may come in a later frame, after this call
    // has returned.
    kit.Download(
        group, path,
        [begin, fail, tag](ResInfo& entry, const ResError& error) {
            if (error) {
                fail(tag);
                return;
            }
            begin(entry, tag);
        },
        std::move(onProgress));
}

}  // namespace

ResmgrNative& ResmgrNative::Instance() {
    return GameContext::current().singleton<ResmgrNative>();
}

ResmgrNative::ResmgrNative() {
    auto& context = GameContext::current();
    http_ = &context.http();
    world_ = &context.world();
    contentRoot_ = context.contentRoot();
    localurl = contentRoot_ / "StreamingAssets";
    cacheurl = context.dataDir() / "vercache";
    package_ = std::make_unique<PackageLookup>(contentRoot_);
}

ResmgrNative::~ResmgrNative() = default;

template <class Fn>
Fn ResmgrNative::guarded(std::optional<CallbackOwner> owner, Fn fn) const {
    // An empty function is returned as it is: a wrapper around it would test as true and defeat
    // the callers' checks before the call.
    if (!owner || !fn) return fn;
    World* world = world_;
    return [owner = *owner, fn = std::move(fn), world](auto&&... args) {
        // The owner is asked at the moment of the answer, since it may go away while the request
        // runs.
        if (owner.alive(*world)) fn(std::forward<decltype(args)>(args)...);
    };
}

// ---- start-up

void ResmgrNative::BeginInit(std::string remoteURL, OnInit onInit, std::vector<std::string> groups,
                             std::int32_t taskMaxCount_, bool checkRemote_) {
    GameLog::Info("Resmgr Native Remote Url \n {0} \nTaskMaxCount {1}  CheckRemote {2}",
                  redactUrl(remoteURL), taskMaxCount_, checkRemote_);
    // An empty address is allowed and means no remote storage. One without the placeholder would
    // ask for the same object whatever the path, so it is cleared and treated the same way.
    if (!remoteURL.empty() && remoteURL.find("{0}") == std::string::npos) {
        log::error(
            "(ResmgrNative) the resource URL has no {{0}} for the object path: {}; "
            "the remote storage is not asked",
            redactUrl(remoteURL));
        remoteURL.clear();
    }
    remoteurl = std::move(remoteURL);
    taskMaxCount = taskMaxCount_;
    // Without an address nothing leaves the machine.
    checkRemote = checkRemote_ && !remoteurl.empty();
    verLocal = std::make_shared<LocalVersion>(*this);
    waitRemote_ = false;
    // The last argument moves groups away, perhaps before the lambda is built, because argument
    // order is not fixed; the lambda therefore takes its list from this copy.
    std::vector<std::string> requested = groups;
    verLocal->BeginInit(
        [this, onInit = std::move(onInit), groups = std::move(requested)] {
            if (!checkRemote) {
                if (onInit) onInit(std::nullopt);
                return;
            }
            waitRemote_ = true;
            verRemote = std::make_shared<RemoteVersion>(*this);
            verRemote->BeginInit(
                [this, onInit, groups](const ResError& error) {
                    compareRemote(error, groups, onInit);
                },
                groups);
            // Start-up is told to go on after 3 seconds if waitRemote_ is still set by then. The
            // timer does not stop the remote check, whose result is still merged when it comes.
            world_->service<Timers>().after(lifetime_, kRemoteWait, [this, onInit] {
                if (waitRemote_ && onInit) onInit(std::nullopt);
            });
        },
        std::move(groups));
}

// Merges the remote lists into the local store without fetching any file: changed and new entries
// are marked, and a later download acts on the marks. Files listed locally but not remotely stay,
// since the inner loop walks the remote list.
void ResmgrNative::compareRemote(const ResError& error, const std::vector<std::string>& groups,
                                 const OnInit& onInit) {
    if (error) {
        // The game goes on with what it has; the log says why.
        log::warn("(ResmgrNative) the remote version check failed: {}", *error);
        if (onInit) onInit(error);
        return;
    }
    waitRemote_ = false;
    verLocal->setVer(verRemote->ver());
    int adds = 0;
    int updates = 0;
    for (const auto& name : groups) {
        VerInfo* local = verLocal->findGroup(name);
        RemoteVersion::Group* remote = verRemote->findGroup(name);
        if (!local) {
            if (!remote) {
                log::warn("group:{} 在服务器和本地均不存在", name);
                continue;
            }
            // A group known just to the server starts with no files here, so its whole remote list
            // is added below as remote-only entries.
            local = &verLocal->groups.insert_or_assign(name, VerInfo(name, "", 0)).first->second;
        }
        if (!remote) continue;
        // With the remote at 7 and the group at 9, the local list is the newer one and is left
        // alone. At equal versions the merge goes on, though a list that was not requested has no
        // files to walk.
        if (verRemote->ver() < local->listverid()) {
            log::info("(ResmgrNative) Local version > Remote version {}", name);
            continue;
        }
        if (remote->requested && !remote->read) {
            // The list did not arrive: the group stays at its version, so the
            // next check asks for the list again.
            log::warn("(ResmgrNative) the list of {} did not arrive; the group is compared later",
                      name);
            continue;
        }
        local->setGrouphash(remote->hash);
        // Raised before the files themselves are fetched: ResInfo::Download takes this version to
        // name the copy it asks for.
        local->setListverid(verRemote->ver());
        for (const auto& file : remote->files) {
            if (auto entry = local->listfiles.find(file.name)) {
                if (entry->hash != file.hash || entry->size != file.length) {
                    // entry->hash and entry->size keep describing the old copy, which stays
                    // loadable; listedCopy looks up the values of the new one in the remote list.
                    entry->needupdate = true;
                    ++updates;
                }
                continue;
            }
            auto entry = std::make_shared<ResInfo>(name, file.name, file.hash, file.length);
            // UseRemote makes CheckFileExist answer false, so the file is downloaded before its
            // first load. With the update flag its cached flags are 3 + 16 = 19.
            entry->state = ResState_UseRemote;
            entry->needupdate = true;
            local->listfiles.put(std::move(entry));
            local->setGroupfilecount(local->groupfilecount() + 1);
            ++adds;
        }
    }
    log::info("(ver)Addcount:{},Updatecount:{}", adds, updates);
    verLocal->Save(groups);
    if (onInit) onInit(std::nullopt);
}

// ---- the scheduler

void ResmgrNative::Update() {
    taskFinished = false;
    // With taskMaxCount 3, one runner busy and five tasks queued, two start now and three wait. A
    // count of 0 or less starts nothing.
    while (static_cast<std::int32_t>(runners_.size()) < taskMaxCount && !task_.empty()) {
        auto next = std::move(task_.front());
        task_.pop_front();
        runners_.push_back(std::make_shared<DownTaskRunner>(*this, std::move(next)));
    }

    const float deltaTime = world_->time().deltaTime;
    // A snapshot: callbacks may queue, clear or finish requests.
    const auto walk = runners_;
    for (const auto& runner : walk) {
        // The snapshot keeps a runner alive after a callback has removed it through ClearTask;
        // this test then passes over it.
        if (std::find(runners_.begin(), runners_.end(), runner) == runners_.end()) continue;
        if (runner->www->isDone()) {
            finishRunner(runner, false);
            break;  // one completion per frame
        }
        if (runner->task->onProgress) {
            const float progress = runner->www->progress();
            if (runner->task->download)
                GameLog::Debug("(GameLog)=> 下载链接进度 {0} : {1}", runner->task->path, progress);
            runGuarded("progress", runner->task->path, [&] { runner->task->onProgress(progress); });
            // The progress callback may have called ClearTask, and a cleared runner must not be
            // updated or finished.
            if (std::find(runners_.begin(), runners_.end(), runner) == runners_.end()) continue;
        }
        if (runner->Update(deltaTime)) finishRunner(runner, true);
    }

    // A Slow task ends this frame's walk, a finished one is erased and ends it too, and the others
    // let the next task run. The break after the erase also keeps the invalid iterator from being
    // used.
    for (auto it = frametask_.begin(); it != frametask_.end();) {
        const FrameState state = (*it)->Update();
        if (state == FrameState::Slow) break;
        if (state == FrameState::Finish) {
            frametask_.erase(it);
            ++taskState.downloadcount;
            break;
        }
        ++it;
    }

    if (task_.empty() && runners_.empty()) {
        taskFinished = true;
        if (TaskFinish) {
            // The member is emptied before the call, so the callback runs once and may itself
            // register the next one with WaitForTaskFinish.
            auto finish = std::move(TaskFinish);
            TaskFinish = nullptr;
            runGuarded("task finish", "the queue", finish);
        }
    }
}

void ResmgrNative::finishRunner(const std::shared_ptr<DownTaskRunner>& runner,
                                bool watchdogFailed) {
    const std::shared_ptr<DownTask> task = runner->task;
    const std::shared_ptr<ResRequest> www = runner->www;
    // A watchdog failure skips this block: the report, the cleaning of the temporary file and this
    // Abort are for requests that ended with an error of their own.
    if (!watchdogFailed && www->failed()) {
        GameLog::Debug("Download Error {0}", www->error());
        // Only what went over the network is reported; without remote storage nothing did.
        if (task->source == DownTask::Source::Remote && isHttpUrl(task->url))
            reportFailure(*task, www->error());
        // The temporary file holds the whole object or more: start afresh next time.
        if (www->status() == 416 && runner->handler) runner->handler->CleanTemp();
        runner->Abort();
    }
    runners_.erase(std::remove(runners_.begin(), runners_.end(), runner), runners_.end());
    // The key is removed before the callbacks run, so that a callback loading the same URL queues
    // a new task instead of joining this finished one. The comparison spares a key that belongs to
    // another task.
    if (auto it = taskList_.find(task->url); it != taskList_.end() && it->second == task)
        taskList_.erase(it);
    ++taskState.downloadcount;
    const float progress = www->progress();
    if (task->onProgress) runGuarded("progress", task->path, [&] { task->onProgress(progress); });
    if (task->onload) runGuarded("completion", task->path, [&] { task->onload(*www, task->tag); });
    if (task->download && watchdogFailed)
        GameLog::Debug("(GameLog)=> 下载超过三次结束 {0} : {1}", task->path, progress);
    else if (task->download)
        GameLog::Debug("(GameLog)=> 下载完成 {0} : {1}", task->path, progress);
}

void ResmgrNative::WaitForTaskFinish(std::function<void()> finish) {
    if (!finish) return;
    if (!TaskFinish) {
        TaskFinish = std::move(finish);
        return;
    }
    // Callbacks chain in the order they were registered: after a third call the stored function
    // runs first and second, then third.
    TaskFinish = [first = std::move(TaskFinish), second = std::move(finish)] {
        first();
        second();
    };
}

// Drops queued tasks of both kinds, but of the running ones just the downloads; plain requests and
// local reads run to their end. The callbacks of dropped tasks are not called here.
void ResmgrNative::ClearTask(std::string_view /*exclude*/) {
    // The keys must go with the tasks, or a later Load of the same URL would attach itself to a
    // task that is no longer queued.
    for (const auto& queued : task_) taskList_.erase(queued->url);
    task_.clear();
    for (auto it = runners_.begin(); it != runners_.end();) {
        if (!(*it)->task->download) {
            ++it;
            continue;
        }
        taskList_.erase((*it)->task->url);
        (*it)->Abort();
        it = runners_.erase(it);
    }
}

// ---- the queue

void ResmgrNative::Load(std::string url, std::string path, std::string tag, OnRequest onLoad,
                        OnProgress onProgress, bool remote, LoadOptions options) {
    // One URL has at most one task. A second load before the first has finished puts its callbacks
    // in place of the earlier ones and keeps the first task's tag, version and listed copy.
    // readBody can be raised here but not lowered.
    if (auto it = taskList_.find(url); it != taskList_.end()) {
        it->second->onload = std::move(onLoad);
        it->second->onProgress = std::move(onProgress);
        it->second->readBody = it->second->readBody || options.readBody;
        GameLog::Debug("(ResmgrNative) 已经在下载队列{}", redactUrl(url));
        return;
    }
    auto task = std::make_shared<DownTask>(std::move(path), std::move(tag), url, std::move(onLoad),
                                           std::move(onProgress), remote);
    task->version = std::move(options.version);
    task->listed = std::move(options.listed);
    task->readBody = options.readBody;
    // The three LoadFrom methods build URLs of distinct shapes, and the source is read back from
    // the prefix. The added slash keeps a sibling folder such as StreamingAssetsOld from matching.
    if (url.starts_with("file://"))
        task->source = DownTask::Source::Cache;
    else if (url.starts_with(localurl.generic_string() + "/"))
        task->source = DownTask::Source::Package;
    else
        task->source = DownTask::Source::Remote;
    taskList_.emplace(url, task);
    task_.push_back(std::move(task));
    ++taskState.taskcount;
    GameLog::Debug("(ResmgrNative) 加入到下载队列{}", redactUrl(url));
}

void ResmgrNative::LoadFromStreamingAssets(std::string path, std::string tag, OnRequest onLoad,
                                           bool readBody) {
    // Built first because path is moved away in the call below.
    std::string url = localurl.generic_string() + "/" + path;
    Load(std::move(url), std::move(path), std::move(tag), std::move(onLoad), {}, false,
         {.version = {}, .listed = {}, .readBody = readBody});
}

void ResmgrNative::LoadFromStreamingAssetsCache(std::string path, std::string tag, OnRequest onLoad,
                                                bool readBody) {
    std::string url = "file://" + cacheurl.generic_string() + "/" + path;
    Load(std::move(url), std::move(path), std::move(tag), std::move(onLoad), {}, false,
         {.version = {}, .listed = {}, .readBody = readBody});
}

void ResmgrNative::LoadFromRemote(std::string path, std::string tag, OnRequest onLoad,
                                  OnProgress onProgress, bool download, std::string version,
                                  ListedCopy listed) {
    // Without remote storage the request fails at once, under a key of its own.
    std::string url = remoteurl.empty() ? "remote:" + path : RemoteUrl(path);
    GameLog::Debug("(ResmgrNative)Request ulr {}", redactUrl(url));
    Load(std::move(url), std::move(path), std::move(tag), std::move(onLoad), std::move(onProgress),
         download, {.version = std::move(version), .listed = std::move(listed), .readBody = true});
}

// The address is a template whose first {0} takes the encoded path. Before that, "sounds/AbC"
// becomes "sounds/abc", folder included, while "img/A.png" keeps its case.
std::string ResmgrNative::RemoteUrl(std::string_view path) const {
    std::string object(path);
    // Song audio has no extension and is stored remotely in lower case.
    if (!lastPartHasExtension(object))
        std::transform(object.begin(), object.end(), object.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string url = remoteurl;
    const std::size_t at = url.find("{0}");
    if (at != std::string::npos) url.replace(at, 3, percentEncode(object));
    return url;
}

std::optional<std::filesystem::path> ResmgrNative::findPackageFile(std::string_view path) const {
    // With contentRoot_ at /app and localurl at /app/StreamingAssets this gives "StreamingAssets",
    // which is put before the path for the lookup. An empty result or one that starts with ".."
    // means localurl is not below the root.
    const std::filesystem::path relative = localurl.lexically_relative(contentRoot_);
    if (relative.empty() || relative.native().starts_with("..")) {
        // The streaming assets lie outside the package root (set by hand): look there directly.
        const auto file = localurl / std::string(path);
        return pathExists(file) ? std::optional(file) : std::nullopt;
    }
    return package_->find(relative.generic_string() + "/" + std::string(path));
}

// ---- analytics

void ResmgrNative::reportRequest(const DownTask& task) const {
    // The kind comes from the path: "sounds" is tested first and wins if both words occur, and a
    // path with neither sends no event.
    const bool song = task.path.find("sounds") != std::string::npos;
    const bool chart = !song && task.path.find("notes") != std::string::npos;
    if (!song && !chart) return;
    fireGameEvent("ResmgrNative", song ? Event_Type::request_song : Event_Type::request_points,
                  {{"sid", lastPart(task.path)}}, true, false);
}

void ResmgrNative::reportFailure(const DownTask& task, const std::string& error) const {
    const std::string language = GameContext::current().device().language;
    fireGameEvent("ResmgrNative", Event_Type::network_err, {{"lan", language}, {"type", error}},
                  true, false);
    // The event above goes out for whatever failure is reported, the second one for songs and
    // charts alone.
    const bool song = task.path.find("sounds") != std::string::npos;
    const bool chart = !song && task.path.find("notes") != std::string::npos;
    if (!song && !chart) return;
    fireGameEvent("ResmgrNative",
                  song ? Event_Type::download_song_failed : Event_Type::download_points_failed,
                  {{"lan", language}, {"sid", lastPart(task.path)}, {"r", error}}, true, false);
}

// ---- queries

bool ResmgrNative::CheckGroupExist(std::string_view group) const {
    // verLocal is null until BeginInit has run, and until then no group exists for the callers.
    return verLocal && verLocal->findGroup(group) != nullptr;
}

std::shared_ptr<ResInfo> ResmgrNative::GetResInfo(std::string_view group,
                                                  std::string_view path) const {
    const VerInfo* info = verLocal ? verLocal->findGroup(group) : nullptr;
    return info ? info->listfiles.find(path) : nullptr;
}

bool ResmgrNative::CheckResInfoExist(std::string_view group, std::string_view path) const {
    return GetResInfo(group, path) != nullptr;
}

// Answers from the entry's state, not from the disk. A missing file is found out by the read,
// which may then set the state to UseRemote.
bool ResmgrNative::CheckFileExist(std::string_view group, std::string_view path) const {
    const auto entry = GetResInfo(group, path);
    return entry && entry->state != ResState_UseRemote;
}

bool ResmgrNative::CheckFileExistCache(std::string_view group, std::string_view path) const {
    return pathExists(cacheurl / std::string(group) / std::string(path));
}

// The name is cut at its first ".txt", so "song.txt" and "song" both look for Notes/song as it is,
// with .txt and with .bytes.
bool ResmgrNative::CheckNoteResources(std::string_view noteName) const {
    const std::size_t txt = noteName.find(".txt");
    const std::string name(txt == std::string_view::npos ? noteName : noteName.substr(0, txt));
    return package_->findWithExtensions("Notes/" + name, {"", ".txt", ".bytes"}).has_value();
}

// Collects entries with the update flag, which covers changed and new files alike. They are shared
// with the store, so a Download on one changes the stored entry. The Thumbs.db files that Windows
// leaves in folders are passed over.
std::vector<std::shared_ptr<ResInfo>> ResmgrNative::GetNeedDownloadRes(
    const std::vector<std::string>& groups) const {
    std::vector<std::shared_ptr<ResInfo>> list;
    for (const auto& group : groups) {
        const VerInfo* info = verLocal ? verLocal->findGroup(group) : nullptr;
        if (!info) {
            log::warn("指定的Group:{} 不存在于版本库中", group);
            continue;
        }
        for (const auto& entry : info->listfiles)
            if (entry->needupdate && entry->FileName != "Thumbs.db" &&
                entry->FileName != "thumbs.db")
                list.push_back(entry);
    }
    return list;
}

// ---- loads

void ResmgrNative::LoadTextAsset(std::string_view group, std::string_view path, std::string tag,
                                 OnText onLoad, std::optional<CallbackOwner> owner) {
    onLoad = guarded(owner, std::move(onLoad));
    // A file not at hand is answered inside this call and nothing is downloaded; otherwise the
    // answer comes from a later Update, so callers must cope with both.
    if (!CheckFileExist(group, path)) {
        if (onLoad) onLoad("", tag);
        return;
    }
    GetResInfo(group, path)->BeginLoadTextAsset(std::move(tag), std::move(onLoad));
}

// Gives none if the group is unknown or the download fails. A read that fails after that gives an
// empty text, because BeginLoadTextAsset has no other sign for it.
void ResmgrNative::LoadAssetTextAsync(std::string_view group, std::string_view path,
                                      std::string tag, OnTextAsync onLoad, OnProgress onProgress,
                                      std::optional<CallbackOwner> owner) {
    onLoad = guarded(owner, std::move(onLoad));
    loadOrDownload(
        *this, group, path, std::move(tag), false,
        [onLoad](ResInfo& entry, std::string t) {
            entry.BeginLoadTextAsset(std::move(t),
                                     [onLoad](const std::string& text, const std::string& tg) {
                                         if (onLoad) onLoad(text, tg);
                                     });
        },
        [onLoad](const std::string& t) {
            if (onLoad) onLoad(std::nullopt, t);
        },
        std::move(onProgress));
}

// If the start-up group supplies the bundle, the entry and its state changes are that group's; a
// download still goes to the group that was asked for.
void ResmgrNative::LoadAssetBundleAsync(std::string_view group, std::string_view path,
                                        std::string tag, OnBundle onLoad, OnProgress onProgress,
                                        std::optional<CallbackOwner> owner) {
    onLoad = guarded(owner, std::move(onLoad));
    // A bundle may also ship in the start-up group.
    loadOrDownload(
        *this, group, path, std::move(tag), true,
        [onLoad](ResInfo& entry, std::string t) {
            entry.BeginLoadAssetBundle(std::move(t), onLoad);
        },
        [onLoad](const std::string& t) {
            if (onLoad) onLoad(nullptr, t);
        },
        std::move(onProgress));
}

void ResmgrNative::LoadAssetDataAsync(std::string_view group, std::string_view path,
                                      std::string tag, OnBytes onLoad, OnProgress onProgress,
                                      std::optional<CallbackOwner> owner) {
    onLoad = guarded(owner, std::move(onLoad));
    loadOrDownload(
        *this, group, path, std::move(tag), false,
        [onLoad](ResInfo& entry, std::string t) { entry.BeginLoadAssetData(std::move(t), onLoad); },
        [onLoad](const std::string& t) {
            if (onLoad) onLoad(std::nullopt, t);
        },
        std::move(onProgress));
}

void ResmgrNative::LoadAssetBundle(std::string_view group, std::string_view path, std::string tag,
                                   OnBundle onLoad, std::optional<CallbackOwner> owner) {
    onLoad = guarded(owner, std::move(onLoad));
    // Null is the answer for an unknown group, an unlisted file and a remote-only entry alike.
    if (!CheckFileExist(group, path)) {
        if (onLoad) onLoad(nullptr, tag);
        return;
    }
    GetResInfo(group, path)->BeginLoadAssetBundle(std::move(tag), std::move(onLoad));
}

void ResmgrNative::LoadAssetData(std::string_view group, std::string_view path, std::string tag,
                                 OnBytes onLoad, std::optional<CallbackOwner> owner) {
    onLoad = guarded(owner, std::move(onLoad));
    if (!CheckFileExist(group, path)) {
        if (onLoad) onLoad(std::nullopt, tag);
        return;
    }
    GetResInfo(group, path)->BeginLoadAssetData(std::move(tag), std::move(onLoad));
}

void ResmgrNative::Download(std::string_view group, std::string_view path, OnDown onDown,
                            OnProgress onProgress) {
    GameLog::Debug("(ResmgrNative )  Add ResInfo  {0} Path {1} ", group, path);
    VerInfo* info = verLocal ? verLocal->findGroup(group) : nullptr;
    if (!info) {
        // The loads answer an unknown group before they get here.
        log::error("(ResmgrNative) download from the unknown group {}: {}", group, path);
        // The callback gets a reference to this local object, valid until it returns. No
        // shared_ptr owns it, so a method that calls shared_from_this, such as Download, would
        // throw on it.
        ResInfo orphan(std::string(group), std::string(path), "", 0);
        orphan.state = ResState_UseRemote;
        if (onDown) onDown(orphan, "unknown group " + std::string(group));
        return;
    }
    auto entry = info->listfiles.find(path);
    if (!entry) {
        // The path comes from a table, itself downloaded: it becomes a path in
        // the cache folder and a line of the cached list only when it is safe.
        if (const std::string fault = listNameFault(path); !fault.empty()) {
            log::warn("(ResmgrNative) download of {}/{} refused: {}", group, escapedName(path),
                      fault);
            ResInfo refused(std::string(group), std::string(path), "", 0);
            refused.state = ResState_UseRemote;
            if (onDown) onDown(refused, "bad name: " + fault);
            return;
        }
        // The local list knows no hash or size for this path, and a successful download fills them
        // in. Listing the entry beforehand lets a second request find the same object.
        entry = std::make_shared<ResInfo>(std::string(group), std::string(path), "", 0);
        entry->state = ResState_UseRemote;
        info->listfiles.put(entry);
        info->setGroupfilecount(info->groupfilecount() + 1);
    }
    entry->Download(std::move(onDown), std::move(onProgress), true);
}

// ---- cache utilities

bool ResmgrNative::SaveToCache(std::string_view path, std::string_view data) {
    // relative_path() drops a leading slash, because joining an absolute path would replace
    // cacheurl altogether: "/a/b" is written to a/b below the cache folder, whose directories are
    // made first.
    const auto file = cacheurl / std::filesystem::path(std::string(path)).relative_path();
    makeDirs(file.parent_path());
    return writeFileAtomic(file, data);
}

std::optional<Bytes> ResmgrNative::LoadFromCacheDirect(std::string_view path) const {
    return readFileBytes(cacheurl / std::filesystem::path(std::string(path)).relative_path());
}

// Queued as a frame task, outside task_ and taskList_, so two loads of one path are two reads.
// file is derived before path is moved into the task.
void ResmgrNative::LoadAssetBundleFromCache(std::string path, std::string tag, OnBundle onLoad) {
    auto file = cacheurl / std::filesystem::path(path).relative_path();
    frametask_.push_back(std::make_unique<FrameTaskAssetBundle>(std::move(file), std::move(path),
                                                                std::move(tag), std::move(onLoad)));
    ++taskState.taskcount;
}

void ResmgrNative::LoadBytesFromCache(std::string path, std::string tag, OnBytes onLoad) {
    auto file = cacheurl / std::filesystem::path(path).relative_path();
    frametask_.push_back(std::make_unique<FrameTaskBytes>(std::move(file), std::move(path),
                                                          std::move(tag), std::move(onLoad)));
    // Balanced by downloadcount, which Update raises when the frame task finishes.
    ++taskState.taskcount;
}

}  // namespace qv::game::Resvane
