/*
 * Asks the remote storage for its all-groups list, then for the lists of those wanted groups that
 * may have changed, and reports once the last of them is answered. BeginInit starts the chain
 * through ResmgrNative's queue, ReadVerAll fills groups, and onGroupList hands a text to
 * Group::Read. The counter pending_ holds the number of group lists still out. The request
 * callbacks hold a shared_ptr to the object, so one must own it before BeginInit.
 */
#include "resources/remote_version.h"

#include "platform/base/log.h"
#include "platform/net/http_url.h"
#include "resources/const.h"
#include "resources/res_request.h"
#include "resources/resmgr_native.h"
#include "resources/version_text.h"

namespace qv::game::Resvane {
RemoteVersion::Group* RemoteVersion::findGroup(std::string_view group) {
    auto it = groups.find(group);
    return it == groups.end() ? nullptr : &it->second;
}

void RemoteVersion::ReadVerAll(std::string_view text) {
    const std::string source = "remote " + Const::FILE_VERSION();
    for (const auto& line : splitVersionLines(text)) {
        if (isVersionHeader(line.text)) {
            ver_ = parseAllGroupsHeader(line, source);
            continue;
        }
        const auto fields = splitVersionFields(line.text, kListSeparators);
        Group group;
        group.group = std::string(requireField(fields, 0, source, line));
        group.hash = std::string(requireField(fields, 1, source, line));
        group.filecount = parseVersionNumber(requireField(fields, 2, source, line), source, line);
        // The key is copied out first, since a reference to group.group would point into the
        // object that the same call moves from.
        const std::string name = group.group;
        groups.insert_or_assign(name, std::move(group));
    }
}

void RemoteVersion::BeginInit(std::function<void(const ResError&)> onload,
                              std::vector<std::string> groups_) {
    pending_ = 0;
    onload_ = std::move(onload);
    auto self = shared_from_this();
    kit_->LoadFromRemote(
        Const::FILE_VERSION(), "",
        [self, groups_](ResRequest& www, const std::string&) {
            if (www.failed()) {
                if (self->onload_) self->onload_(www.error());
                return;
            }
            if (!www.text().empty()) {
                self->ReadVerAll(dropByteOrderMark(www.text()));
                const LocalVersion* local = self->kit_->verLocal.get();
                for (const auto& name : groups_) {
                    Group* group = self->findGroup(name);
                    if (!group) {
                        log::warn("(ver)指定的group:{} 在资源服务器上不存在", name);
                        continue;
                    }
                    // With the remote at 12, a local list at 11 is fetched, one at 13 is not, and
                    // one at 12 is fetched just when a replacement is pending. A group unknown
                    // locally is fetched too.
                    const VerInfo* known = local ? local->findGroup(name) : nullptr;
                    // A list at the remote version is asked for again while
                    // a copy in place waits for its replacement: the list
                    // says what the new bytes must be.
                    if (known &&
                        (known->listverid() > self->ver_ ||
                         (known->listverid() == self->ver_ && !known->hasPendingReplacement()))) {
                        log::info("(ver)group未改变:{}", name);
                        continue;
                    }
                    // LoadFromRemote just queues the request and the answer comes from a later
                    // Update, so the counter cannot fall to zero while this loop still adds to it.
                    ++self->pending_;
                    group->requested = true;
                    self->kit_->LoadFromRemote(
                        name + ".ver.txt", name,
                        [self](ResRequest& list, const std::string& tag) {
                            self->onGroupList(list, tag);
                        },
                        {}, false);
                }
            }
            // Nothing was queued, because the text was empty or no group needed its list, so the
            // answer is given here instead of by countDown.
            if (self->pending_ == 0 && self->onload_) self->onload_(std::nullopt);
        },
        {}, false);
}

// A failed or empty list still counts down, but its read flag stays false, and compareRemote then
// leaves the group at its old version.
void RemoteVersion::onGroupList(ResRequest& request, const std::string& name) {
    Group* group = findGroup(name);
    if (request.failed()) {
        log::warn("下载{}错误", redactUrl(request.url()));
    } else if (group && !request.text().empty()) {
        log::info("Remote Version 匹配:{}", name);
        group->Read(dropByteOrderMark(request.text()));
        group->read = true;
        // Both mismatches are logged without rejecting the list.
        if (group->ver != ver_) log::info("ver 不匹配:{}", name);
        if (group->filecount != static_cast<std::int32_t>(group->files.size()))
            log::info("FileCount 不匹配:{}", name);
    }
    countDown();
}

void RemoteVersion::countDown() {
    if (--pending_ == 0 && onload_) onload_(std::nullopt);
}

}  // namespace qv::game::Resvane
