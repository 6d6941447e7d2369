#pragma once
// Text rules shared by every version file: UTF-8, lines separated by LF or
// CR with empty lines dropped, a header line beginning "Ver:", entry fields
// separated by "|" (package and remote group lists also allow "@"), decimal
// 32-bit numbers. Parse errors throw ResFormatError naming the list and line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::game::Resvane {

struct VersionLine {
    std::string_view text;
    int number = 0;  // 1-based line number in the file, counting empty lines
};

// The non-empty lines of a text.
std::vector<VersionLine> splitVersionLines(std::string_view text);
// The text without a leading U+FEFF (an empty text is left as it is).
std::string_view dropByteOrderMark(std::string_view text);
bool isVersionHeader(std::string_view line);

// Fields of an entry line, split at any of the separator characters.
std::vector<std::string_view> splitVersionFields(std::string_view line,
                                                 std::string_view separators);
// The i-th field or a ResFormatError naming the source and line.
std::string_view requireField(const std::vector<std::string_view>& fields, std::size_t i,
                              std::string_view source, const VersionLine& line);
std::int32_t parseVersionNumber(std::string_view text, std::string_view source,
                                const VersionLine& line);

// "Ver:" n: n.
std::int32_t parseAllGroupsHeader(const VersionLine& line, std::string_view source);
struct GroupHeader {
    std::int32_t ver = 0;
    std::int32_t fileCount = 0;
};
// "Ver:" n "|FileCount:" m, split at both markers with empty pieces dropped.
GroupHeader parseGroupHeader(const VersionLine& line, std::string_view source);

// Why a listed file name cannot be used as a path inside its group's folder
// (empty when it can): it must not be empty, start at the root, have a ".."
// part, or hold a control character (a NUL cuts the path short for the
// system). Lists from the package, the cache and the remote storage all pass
// through this, so a bad name never reaches the cache folder.
std::string listNameFault(std::string_view name);
// The name for a log line: control characters as \xNN.
std::string escapedName(std::string_view name);

// Separators of package and remote group lists, and of all other lists.
inline constexpr std::string_view kGroupListSeparators = "|@";
inline constexpr std::string_view kListSeparators = "|";

}  // namespace qv::game::Resvane
