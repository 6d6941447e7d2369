// A remote group list read into its group: kept apart from the remote check
// so the reading can be built and exercised on its own.
#include "platform/base/log.h"
#include "resources/remote_version.h"
#include "resources/version_text.h"

namespace qv::game::Resvane {

// The list is read from scratch, so pointers that findFile gave out earlier are no longer valid
// after this call.
void RemoteVersion::Group::Read(std::string_view text) {
    files.clear();
    index_.clear();
    const std::string source = "remote " + group + ".ver.txt";
    for (const auto& line : splitVersionLines(text)) {
        if (isVersionHeader(line.text)) {
            const GroupHeader header = parseGroupHeader(line, source);
            ver = header.ver;
            filecount = header.fileCount;
            continue;
        }
        const auto fields = splitVersionFields(line.text, kGroupListSeparators);
        FileInfo file{std::string(requireField(fields, 0, source, line)),
                      std::string(requireField(fields, 1, source, line)),
                      parseVersionNumber(requireField(fields, 2, source, line), source, line)};
        // A skipped name does not end the reading, but it leaves files shorter than the header's
        // count: with 10 files announced and one skipped, onGroupList compares 10 with 9 and logs
        // the mismatch.
        if (const std::string fault = listNameFault(file.name); !fault.empty()) {
            log::warn("(ver){} line {}: name skipped, {}: \"{}\"", source, line.number, fault,
                      escapedName(file.name));
            continue;
        }
        // files.size() is the index the new entry will get, taken before the push. With a, b, a in
        // the list, the third line finds index 0 and overwrites files[0], so the order stays a, b.
        auto [it, added] = index_.try_emplace(file.name, files.size());
        if (added)
            files.push_back(std::move(file));
        else
            files[it->second] = std::move(file);
    }
}

const RemoteVersion::FileInfo* RemoteVersion::Group::findFile(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &files[it->second];
}

}  // namespace qv::game::Resvane
