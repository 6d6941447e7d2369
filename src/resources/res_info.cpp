/*
 * Describes one listed file and runs its transfers: Download fetches a new copy through the remote
 * queue, and the BeginLoad methods read the current copy through queueRead. state decides where a
 * read goes, and callbacks write it back: a finished download sets UseDownloaded, an empty text or
 * a bundle that does not open sets UseRemote. Requests are queued on ResmgrNative and answered in
 * a later Update. Download and the loads that change state call shared_from_this, so a shared_ptr
 * must already own the entry.
 */
#include "resources/res_info.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/game_log.h"
#include "platform/base/log.h"
#include "platform/net/http_url.h"
#include "resources/asset_bundle.h"
#include "resources/download_task_handler.h"
#include "resources/res_hash.h"
#include "resources/res_request.h"
#include "resources/resmgr_native.h"

namespace qv::game::Resvane {

// PathList is declared before name and so is initialised first; it reads name_ before the move
// empties it.
ResInfo::ResInfo(std::string group_, std::string name_, std::string hash_, std::int32_t size_)
    : PathList(GetPathList(name_)),
      group(std::move(group_)),
      name(std::move(name_)),
      size(size_),
      hash(std::move(hash_)) {
    FileName = PathList.empty() ? std::string() : PathList.back();
}

// The part after the last separator is added even when empty, so the result has at least one
// element: "a/b\c.txt" gives a, b, c.txt, and an empty name gives one empty part.
std::vector<std::string> ResInfo::GetPathList(std::string_view name) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : name) {
        if (c == '/' || c == '\\') {
            parts.push_back(std::move(part));
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(std::move(part));
    return parts;
}

// A downloaded copy that waits for a newer one gives 2 + 16 = 18.
std::int32_t ResInfo::flags() const {
    return state + (needupdate ? ResState_NeedUpdate : 0);
}

std::string ResInfo::ToString() const {
    return fmt::format("{}|{}|{}|{}", name, hash, size, flags());
}

void ResInfo::Download(OnDown onDown, OnProgress onProgress, bool UpdateVerInfo) {
    GameLog::Debug("(ResmgrNative)   Download {0}", name);
    auto& kit = ResmgrNative::Instance();
    // The group's list version names the copy being fetched: a partial file
    // left by the download of an older version is not resumed.
    const VerInfo* info = kit.verLocal ? kit.verLocal->findGroup(group) : nullptr;
    std::string version = std::to_string(info ? info->listverid() : 0);
    // Taken before the request goes out, while a remote-only entry still holds the values its list
    // gave.
    ListedCopy listed = listedCopy();
    auto self = shared_from_this();
    kit.LoadFromRemote(
        groupPath(), "",
        [self, onDown = std::move(onDown), UpdateVerInfo](ResRequest& www, const std::string&) {
            ResError error;
            if (!www.failed()) {
                const Bytes data = www.data();
                // A transfer without an error may still bring no bytes; that counts as a failure,
                // and the handler's fault, if it has one, goes into the error text.
                if (!data.empty()) {
                    // The bytes matched the list before they took the old
                    // copy's place (DownloadTaskHandler); they describe the entry now.
                    self->size = static_cast<std::int32_t>(data.size());
                    self->hash = resHash(data);
                    self->state = ResState_UseDownloaded;
                    self->needupdate = false;
                } else if (www.handler() && !www.handler()->fault().empty()) {
                    error = fmt::format("下载size==0{} ({})", redactUrl(www.url()),
                                        www.handler()->fault());
                } else {
                    error = "下载size==0" + redactUrl(www.url());
                }
            } else {
                error = "下载size==0" + redactUrl(www.url());
            }
            // The store is written after the fields above have changed, so that the saved line
            // carries the new size, hash and state.
            if (!error && UpdateVerInfo) {
                auto& store = *ResmgrNative::Instance().verLocal;
                store.SaveGroup(self->group);
                store.Save(store.mGroups);
            }
            if (onDown) onDown(*self, error);
        },
        std::move(onProgress), true, std::move(version), std::move(listed));
    // The success branch clears this again. A failed download leaves it set while state stays as
    // it was, so an older copy can still be loaded.
    needupdate = true;
}

ListedCopy ResInfo::listedCopy() const {
    // The remote list of this start knows the copy to fetch; without it (a
    // file marked at an earlier start), a remote-only entry still holds the
    // remote list's values. A local copy's own values describe the old copy.
    auto& kit = ResmgrNative::Instance();
    if (kit.verRemote)
        if (auto* remote = kit.verRemote->findGroup(group))
            if (const auto* file = remote->findFile(name)) return {file->hash, file->length};
    if (state == ResState_UseRemote) return {hash, size};
    return {};
}

// The values are tested as bits, the package first: 1 gives true, 2 gives false, 3 has both bits
// and gives true, 0 gives none.
std::optional<bool> ResInfo::readsPackage() const {
    if ((state & ResState_UseLocal) != 0) return true;
    if ((state & ResState_UseDownloaded) != 0) return false;
    return std::nullopt;
}

namespace {

// Queues the read of an entry's current copy.
void queueRead(ResInfo& info, std::optional<bool> package, const std::string& tag, OnRequest onRead,
               bool readBody) {
    // Thrown in the caller's own call, before anything is queued, so onRead never runs.
    if (!package) throw std::runtime_error("这个资源不能加载: " + info.groupPath());
    auto& kit = ResmgrNative::Instance();
    if (*package)
        kit.LoadFromStreamingAssets(info.groupPath(), tag, std::move(onRead), readBody);
    else
        kit.LoadFromStreamingAssetsCache(info.groupPath(), tag, std::move(onRead), readBody);
}

}  // namespace

void ResInfo::BeginLoadTextAsset(std::string tag, OnText onLoad) {
    if (tag.empty()) tag = groupPath();
    auto self = shared_from_this();
    queueRead(
        *this, readsPackage(), tag,
        [self, onLoad = std::move(onLoad)](ResRequest& www, const std::string& t) {
            const std::string text = www.failed() ? std::string() : www.text();
            // An empty text counts as a lost copy. CheckFileExist then answers false for this
            // entry, which sends the next asynchronous load to Download.
            if (text.empty()) self->state = ResState_UseRemote;
            if (onLoad) onLoad(text, t);
        },
        true);
}

// Unlike BeginLoadTextAsset this leaves state alone on a failed read, so the callback does not
// need to hold the entry.
void ResInfo::BeginLoadString(std::string tag, OnText onLoad) {
    if (tag.empty()) tag = groupPath();
    queueRead(
        *this, readsPackage(), tag,
        [onLoad = std::move(onLoad)](ResRequest& www, const std::string& t) {
            if (!www.failed() && !www.text().empty() && onLoad) onLoad(www.text(), t);
        },
        true);
}

void ResInfo::BeginLoadAssetBundle(std::string tag, OnBundle onLoad) {
    if (tag.empty()) tag = groupPath();
    const auto package = readsPackage();
    if (package && *package)
        GameLog::Debug("(ResmgrNative) Load Asset {0} From Use Local ", name);
    else if (package)
        GameLog::Debug("(ResmgrNative) Load Asset {0} From Use Downloaded", name);
    auto self = shared_from_this();
    queueRead(
        *this, package, tag,
        [self, onLoad = std::move(onLoad)](ResRequest& www, const std::string& t) {
            std::shared_ptr<AssetBundle> bundle;
            // The request checked the file's presence without reading it (readBody is false
            // below), so the bundle is opened from the path.
            if (!www.failed() && www.file()) bundle = AssetBundle::open(self->name, *www.file());
            if (!bundle) {
                log::error("(Res) Failed create asset bundle from memory, tag: {}", t);
                self->state = ResState_UseRemote;
            } else {
                log::info("(Res) Success create asset bundle from memory, tag: {}", t);
            }
            if (onLoad) onLoad(std::move(bundle), t);
        },
        false);
}

void ResInfo::BeginLoadAssetData(std::string tag, OnBytes onLoad) {
    if (tag.empty()) tag = groupPath();
    queueRead(
        *this, readsPackage(), tag,
        [onLoad = std::move(onLoad)](ResRequest& www, const std::string& t) {
            std::optional<Bytes> bytes;
            // A failed read gives none and an empty file an empty vector; both are logged and
            // passed on.
            if (!www.failed()) bytes = www.data();
            if (!bytes || bytes->empty())
                log::error("(Res) Failed create asset bundle from memory, tag: {}", t);
            if (onLoad) onLoad(std::move(bytes), t);
        },
        true);
}

}  // namespace qv::game::Resvane
