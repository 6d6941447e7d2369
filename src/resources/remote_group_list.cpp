// A remote group list read into its group: kept apart from the remote check
// so the reading can be built and exercised on its own.
#include "platform/base/log.h"
#include "resources/remote_version.h"
#include "resources/version_text.h"

namespace qv::game::Resvane {
namespace {

// A remote name becomes a path in the cache folder: it must stay inside its
// group's folder there.
bool staysInsideGroup(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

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
        if (!staysInsideGroup(file.name)) {
            log::warn("(ver){} line {}: name skipped, it leaves the group's folder: \"{}\"", source,
                      line.number, file.name);
            continue;
        }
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
