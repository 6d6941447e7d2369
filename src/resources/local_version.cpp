/*
 * Builds the table of resource groups and their files from the package's lists, then lays the
 * lists stored in the cache folder over it. BeginInit drives this: InitEmbedVer loads the package
 * index and one list per wanted group through callbacks, pending_ counts the lists still out, and
 * MergeLocalVer runs once the last has arrived. All stages work on the shared groups map and ver_,
 * so the package stage must be complete before the merge. Save and SaveGroup write the table back,
 * and GetResInfoList looks files up in it.
 */
#include "resources/local_version.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "resources/const.h"
#include "resources/res_errors.h"
#include "resources/res_hash.h"
#include "resources/res_request.h"
#include "resources/resmgr_native.h"
#include "resources/version_text.h"

namespace qv::game::Resvane {
namespace {

constexpr std::string_view kCachedAllGroups = "vercache.ver.txt";

// Package and cache use the same list names, "ui.ver.txt" for the group "ui", and differ only in
// the folder.
std::string groupListName(std::string_view group) {
    return std::string(group) + ".ver.txt";
}

}  // namespace

// Null for an unknown group. The pointer leads into the groups map, so changes made through it are
// seen by every later lookup.
VerInfo* LocalVersion::findGroup(std::string_view group) {
    auto it = groups.find(group);
    return it == groups.end() ? nullptr : &it->second;
}

const VerInfo* LocalVersion::findGroup(std::string_view group) const {
    auto it = groups.find(group);
    return it == groups.end() ? nullptr : &it->second;
}

void LocalVersion::BeginInit(std::function<void()> onInit, std::vector<std::string> groups_) {
    mGroups = groups_;
    // The callbacks hold this pointer, so the object lives until loading is done. It must already
    // be owned by a shared_ptr, or shared_from_this throws.
    auto self = shared_from_this();
    InitEmbedVer(groups_, [self, onInit = std::move(onInit), groups_] {
        const std::filesystem::path cache = self->kit_->cacheurl;
        // The folder must exist before the merge, which writes the lists there when no usable
        // index is found.
        makeDirs(cache);
        self->MergeLocalVer(cache, cache / kCachedAllGroups, groups_);
        if (onInit) onInit();
    });
}

void LocalVersion::InitEmbedVer(std::vector<std::string> groups_,
                                std::function<void()> onInitEmbed) {
    pending_ = 0;
    onInitEmbed_ = std::move(onInitEmbed);
    auto self = shared_from_this();
    kit_->LoadFromStreamingAssets(
        Const::FILE_VERSION(), "", [self, groups_](ResRequest& www, const std::string&) {
            if (www.failed()) {
                log::warn("(ver)package version list unreadable: {}", www.error());
                // An unreadable package index still ends the stage, so the merge runs, though with
                // no groups to merge into.
                self->finishEmbedStage();
                return;
            }
            self->InitGroups(dropByteOrderMark(www.text()), Const::FILE_VERSION());
            for (const auto& group : groups_) {
                // A wanted group that the package index does not name is skipped and not counted
                // in pending_.
                if (!self->findGroup(group)) continue;
                ++self->pending_;
                self->kit_->LoadFromStreamingAssets(
                    groupListName(group), group, [self](ResRequest& list, const std::string& tag) {
                        // A list that cannot be read counts as empty.
                        const bool ok = !list.failed();
                        self->onGroupList(tag, ok ? list.text() : std::string(),
                                          ok ? list.data() : Bytes{});
                    });
            }
            // With no list requested, no onGroupList call would come to end the stage.
            if (self->pending_ == 0) self->finishEmbedStage();
        });
}

void LocalVersion::onGroupList(const std::string& group, const std::string& text,
                               const Bytes& raw) {
    const VerInfo* info = findGroup(group);
    // The hash covers the bytes as stored, a byte-order mark included.
    if (info && resHash(raw) != info->grouphash()) log::info("(Ver)hash 不匹配:{}", group);
    InitGroupOne(dropByteOrderMark(text), group);
    // Counted down for unreadable lists too, since they arrive here as empty text. Otherwise one
    // bad list would hold up the whole start.
    if (--pending_ == 0) {
        log::info("(ver)InitEmbedVer LoadFinish.");
        finishEmbedStage();
    }
}

void LocalVersion::finishEmbedStage() {
    // The callback is moved out and cleared before it runs, so a second call of this method does
    // nothing.
    auto done = std::move(onInitEmbed_);
    onInitEmbed_ = nullptr;
    if (done) done();
}

void LocalVersion::InitGroups(std::string_view text, std::string_view source) {
    for (const auto& line : splitVersionLines(text)) {
        if (isVersionHeader(line.text)) {
            ver_ = parseAllGroupsHeader(line, source);
            continue;
        }
        const auto fields = splitVersionFields(line.text, kListSeparators);
        std::string group(requireField(fields, 0, source, line));
        std::string hash(requireField(fields, 1, source, line));
        const std::int32_t count =
            parseVersionNumber(requireField(fields, 2, source, line), source, line);
        // A group named twice keeps its last line. The new entry has no files yet; InitGroupOne
        // adds them later.
        groups.insert_or_assign(group, VerInfo(group, std::move(hash), count));
    }
}

void LocalVersion::InitGroupOne(std::string_view text, const std::string& group) {
    VerInfo* info = findGroup(group);
    if (!info) return;
    const std::string source = groupListName(group);
    for (const auto& line : splitVersionLines(text)) {
        if (isVersionHeader(line.text)) {
            const GroupHeader header = parseGroupHeader(line, source);
            info->setListverid(header.ver);
            // Needs ver_ from InitGroups. A different version or file count is logged but does not
            // reject the list.
            if (header.ver != ver_) log::info("版本不匹配:{}", group);
            if (header.fileCount != info->groupfilecount()) log::info("文件数量不匹配:{}", group);
            continue;
        }
        const auto fields = splitVersionFields(line.text, kGroupListSeparators);
        std::string name(requireField(fields, 0, source, line));
        std::string hash(requireField(fields, 1, source, line));
        const std::int32_t size =
            parseVersionNumber(requireField(fields, 2, source, line), source, line);
        // A line with an unacceptable name is left out with a warning, and the other lines of the
        // list still count.
        if (const std::string fault = listNameFault(name); !fault.empty()) {
            log::warn("(ver)package {} line {}: name skipped, {}: \"{}\"", source, line.number,
                      fault, escapedName(name));
            continue;
        }
        info->listfiles.put(
            std::make_shared<ResInfo>(group, std::move(name), std::move(hash), size));
    }
}

void LocalVersion::MergeLocalVer(const std::filesystem::path& path,
                                 const std::filesystem::path& filename,
                                 const std::vector<std::string>& groups_) {
    // A successful read ends here without writing. If the index is missing or the read throws, the
    // table in memory is written out as the new cache; groups merged before the exception stay
    // merged.
    if (pathExists(filename)) {
        try {
            ReadLocalVer(path, filename, groups_);
            return;
        } catch (const std::exception& e) {
            log::error("ReadLocalVer---------------------Error{}", e.what());
        }
    }
    SaveLocalVer(path, filename, groups_);
}

bool LocalVersion::ReadLocalVer(const std::filesystem::path& path,
                                const std::filesystem::path& filename,
                                const std::vector<std::string>& /*groups*/) {
    const auto text = readFileText(filename);
    if (!text) throw ResFileError("cannot read " + filename.string());
    const std::string source = filename.filename().string();
    for (const auto& line : splitVersionLines(*text)) {
        if (isVersionHeader(line.text)) {
            const std::int32_t stored = parseAllGroupsHeader(line, source);
            // The overall versions are only compared for the log. Which files win is decided per
            // group below, by the list ids.
            if (stored < ver_) log::info("(ver)储存版本旧了,使用嵌入");
            if (stored > ver_) log::info("(ver)储存版本新，覆盖嵌入");
            continue;
        }
        const auto fields = splitVersionFields(line.text, kListSeparators);
        const std::string group(requireField(fields, 0, source, line));
        VerInfo cached(group, std::string(requireField(fields, 1, source, line)),
                       parseVersionNumber(requireField(fields, 2, source, line), source, line));
        const bool read = cached.ReadLocal(path / groupListName(group));
        VerInfo* package = findGroup(group);
        // If the cached list cannot be read, the package's list stays in force. A cached group
        // that the table does not know is not added.
        if (!read || !package) {
            log::info("Group读取失败:{}", group);
            continue;
        }
        // A newer package list wins for the files it lists; files known only
        // to the cache (added remotely) stay.
        for (const auto& entry : package->listfiles) {
            if (!cached.listfiles.contains(entry->name)) {
                cached.listfiles.put(entry);
                cached.setGroupfilecount(cached.groupfilecount() + 1);
            } else if (cached.listverid() < package->listverid()) {
                cached.listfiles.put(entry);
            }
        }
        const std::int32_t cachedId = cached.listverid();
        const std::int32_t packageId = package->listverid();
        log::info("(ver)覆盖Group: {} local ver {} {}", group, cachedId, packageId);
        // Raised only after the loop, which still compares the old cached id. The table's entry is
        // replaced last because the loop reads from it.
        cached.setListverid(std::max(cachedId, packageId));
        *package = std::move(cached);
    }
    return true;
}

void LocalVersion::SaveLocalVer(const std::filesystem::path& path,
                                const std::filesystem::path& filename,
                                const std::vector<std::string>& groups_) {
    // For version 12 and a group "ui" with hash "abc=" and 3 files the text is "Ver:12" and then
    // "ui|abc=|3", the form that ReadLocalVer takes apart again.
    std::string text = fmt::format("Ver:{}\n", ver_);
    for (const auto& group : groups_) {
        const VerInfo* info = findGroup(group);
        if (!info) {
            log::warn("指定的Group:{} 不存在于版本库中，无法保存", group);
            // A group missing from the table is left out of the index, and the others are still
            // saved.
            continue;
        }
        const auto list = path / groupListName(group);
        if (!info->SaveLocal(list)) throw ResFileError("cannot write " + list.string());
        text += fmt::format("{}|{}|{}\n", group, info->grouphash(), info->groupfilecount());
    }
    // The index is written after all group lists, so a new index never names a list that has yet
    // to be written. A failure before this point leaves the old index in place.
    if (!writeFileAtomic(filename, text)) throw ResFileError("cannot write " + filename.string());
    log::info("(ver)SaveLocalVer 生成全部信息");
}

void LocalVersion::Save(const std::vector<std::string>& groups_) {
    const std::filesystem::path cache = kit_->cacheurl;
    makeDirs(cache);
    SaveLocalVer(cache, cache / kCachedAllGroups, groups_);
}

void LocalVersion::SaveGroup(const std::string& group) {
    const std::filesystem::path cache = kit_->cacheurl;
    makeDirs(cache);
    const VerInfo* info = findGroup(group);
    // An unknown group is ignored without a log line. For a known one only its own list is
    // written; hash and count in the index stay as they were until Save.
    if (!info) return;
    const auto list = cache / groupListName(group);
    if (!info->SaveLocal(list)) throw ResFileError("cannot write " + list.string());
}

// The first part of the path names the group, the others must match the start of a file's
// PathList. Parts "ui" and "icons" find a file with "icons", "a.png" but not one with "fonts",
// "b.ttf"; the group alone returns all its files. An unknown group or a path without parts throws
// ResFormatError.
std::vector<std::shared_ptr<ResInfo>> LocalVersion::GetResInfoList(std::string_view path) const {
    const auto parts = ResInfo::GetPathList(path);
    const VerInfo* info = parts.empty() ? nullptr : findGroup(parts.front());
    if (!info) {
        log::info("path err{}", path);
        throw ResFormatError("path err" + std::string(path));
    }
    std::vector<std::shared_ptr<ResInfo>> list;
    for (const auto& entry : info->listfiles) {
        // Shorter entries are skipped first, as std::equal would otherwise read past the end of
        // PathList.
        if (entry->PathList.size() < parts.size() - 1) continue;
        if (std::equal(parts.begin() + 1, parts.end(), entry->PathList.begin()))
            list.push_back(entry);
    }
    return list;
}

}  // namespace qv::game::Resvane
