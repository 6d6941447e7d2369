/*
 * Builds the version lists of a resource folder and writes them only when something differs.
 * writeVersionFolder() gathers each group's entry lines through listGroup(), settles the version
 * number, compares the texts it would write with the files on disk, and then writes the group
 * lists and last the all-groups list. Entry lines are kept without their header, so the same
 * GroupList can be rendered first for the current number and then for the next. The all-groups
 * list holds a hash of each group list's full text, so both must be rendered with the same number.
 */
#include "resources/version_folder_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <system_error>

#include "platform/base/files.h"
#include "resources/res_errors.h"
#include "resources/res_hash.h"
#include "resources/version_text.h"

namespace qv::game::Resvane {
namespace {

struct GroupList {
    std::string group;
    std::string body;  // the entry lines
    std::int32_t count = 0;
};

// The version number the folder's all-groups list holds; 0 when there is none.
std::int32_t currentVersion(const std::filesystem::path& folder) {
    const auto text = readFileText(folder / allGroupsListName());
    if (!text) return 0;
    // With a byte order mark left in front, the first line would not start with "Ver:" and the
    // header would be missed.
    for (const auto& line : splitVersionLines(dropByteOrderMark(*text))) {
        if (!isVersionHeader(line.text)) continue;
        try {
            return parseAllGroupsHeader(line, allGroupsListName());
        } catch (const ResFormatError&) {
            // A header without a valid number counts like a missing list, so automatic numbering
            // starts again at 1.
            return 0;
        }
    }
    return 0;
}

std::vector<std::string> subfolders(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_directory(ec)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting keeps the all-groups text the same from run to run,
    // which the comparison with the files on disk relies on.
    std::sort(names.begin(), names.end());
    return names;
}

// Looks at the last path part only: "ui/logo.png" has an extension, "ui.v2/logo" has none, and
// neither has "logo.", where nothing follows the dot.
bool hasExtension(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::size_t dot = last.find('.');
    return dot != std::string_view::npos && dot + 1 < last.size();
}

GroupList listGroup(const std::filesystem::path& folder, const std::string& group,
                    std::vector<std::string>& warnings) {
    GroupList list{group, {}, 0};
    const std::filesystem::path root = folder / group;
    for (const auto& file : listFilesRecursive(root)) {
        // Listed names are relative to the group's folder and use forward slashes on every
        // platform.
        std::string name = file.lexically_relative(root).generic_string();
        const std::string fileName = file.filename().string();
        // Left-overs of downloads and of file browsers are no resources.
        if (fileName == "Thumbs.db" || fileName == "thumbs.db" || name.ends_with(".temp") ||
            name.ends_with(".temp.version"))
            continue;
        if (name.find_first_of("|@") != std::string::npos) {
            warnings.push_back(
                fmt::format("{}/{}: a name with '|' or '@' cannot be listed", group, name));
            continue;
        }
        // This is only a warning: the file is still listed, with its name unchanged.
        if (!hasExtension(name) &&
            std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::isupper(c); }))
            warnings.push_back(fmt::format(
                "{}/{}: a name without extension is asked for in lower case", group, name));
        std::error_code ec;
        const auto size = std::filesystem::file_size(file, ec);
        // Sizes are read back as 32-bit numbers, so a file of 2147483647 bytes is listed and one
        // byte more is not. `ec` is tested first because the size means nothing after an error.
        if (ec || size > static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max())) {
            warnings.push_back(
                fmt::format("{}/{}: too large or unreadable, not listed", group, name));
            continue;
        }
        const auto hash = resHashOfFile(file);
        if (!hash) {
            warnings.push_back(fmt::format("{}/{}: unreadable, not listed", group, name));
            continue;
        }
        list.body += fmt::format("{}|{}|{}\n", name, *hash, size);
        // Counted only when a line was added, so the header's FileCount matches the lines in the
        // body.
        ++list.count;
    }
    return list;
}

std::string groupText(const GroupList& list, std::int32_t version) {
    // The version is part of the hashed text, so a new number alters every group's entry in the
    // all-groups list even if no resource changed.
    return fmt::format("Ver:{}|FileCount:{}\n", version, list.count) + list.body;
}

std::string allGroupsText(const std::vector<GroupList>& lists, std::int32_t version) {
    std::string text = fmt::format("Ver:{}\n", version);
    for (const auto& list : lists)
        text +=
            fmt::format("{}|{}|{}\n", list.group, resHash(groupText(list, version)), list.count);
    return text;
}

bool sameFile(const std::filesystem::path& file, std::string_view contents) {
    const auto text = readFileText(file);
    return text && *text == contents;
}

}  // namespace

std::string allGroupsListName() {
    return "allver-141.ver.txt";
}

VersionFolderResult writeVersionFolder(const std::filesystem::path& folder,
                                       const VersionFolderOptions& options) {
    VersionFolderResult result;
    if (!makeDirs(folder)) {
        result.error = fmt::format("cannot create the folder {}", folder.string());
        return result;
    }
    // When no groups are named, each direct subfolder is taken as one.
    const std::vector<std::string> groups =
        options.groups.empty() ? subfolders(folder) : options.groups;
    std::vector<GroupList> lists;
    for (const auto& group : groups) {
        // The name serves as a folder, as part of a file name and as a field between '|' marks, so
        // none of these separators may be in it. The check comes before any list is written.
        if (group.empty() || group.find_first_of("|/\\") != std::string::npos) {
            result.error = fmt::format("\"{}\" is no group name", group);
            return result;
        }
        lists.push_back(listGroup(folder, group, result.warnings));
    }

    // Compares every list as it would read with this number. A missing file counts as different,
    // so a deleted group list is written again even if the all-groups list still matches.
    auto unchangedAt = [&](std::int32_t version) {
        if (!sameFile(folder / allGroupsListName(), allGroupsText(lists, version))) return false;
        return std::all_of(lists.begin(), lists.end(), [&](const GroupList& list) {
            return sameFile(folder / (list.group + ".ver.txt"), groupText(list, version));
        });
    };
    if (options.version) {
        result.version = *options.version;
    } else {
        const std::int32_t current = currentVersion(folder);
        // With 4 on disk, unchanged lists keep 4 and any difference gives 5; with no list, current
        // is 0 and the result is 1.
        result.version = current > 0 && unchangedAt(current) ? current : current + 1;
    }
    if (unchangedAt(result.version)) return result;

    result.changed = true;
    for (const auto& list : lists) {
        if (!writeFileAtomic(folder / (list.group + ".ver.txt"), groupText(list, result.version))) {
            result.error =
                fmt::format("cannot write {}", (folder / (list.group + ".ver.txt")).string());
            return result;
        }
    }
    // Written last, so that the group lists whose hashes it names are already in place. When one
    // of them cannot be written, the function returns above and the old all-groups list stays.
    if (!writeFileAtomic(folder / allGroupsListName(), allGroupsText(lists, result.version)))
        result.error = fmt::format("cannot write {}", (folder / allGroupsListName()).string());
    return result;
}

}  // namespace qv::game::Resvane
