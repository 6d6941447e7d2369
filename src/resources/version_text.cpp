/*
 * Takes the text of version lists apart into numbered lines, fields, numbers and headers, and
 * checks the names in them. Callers split the text with splitVersionLines(), tell headers from
 * entries with isVersionHeader(), and pass each line on to the matching parser. Malformed fields
 * and numbers end in a ResFormatError from fail(), which quotes the source, line number and text;
 * listNameFault() returns its finding instead, so a caller can skip one entry and go on. Lines and
 * fields are views into the caller's text, which must outlive them.
 */
#include "resources/version_text.h"

#include <fmt/format.h>

#include <charconv>

#include "resources/res_errors.h"

namespace qv::game::Resvane {
namespace {

constexpr std::string_view kHeader = "Ver:";
constexpr std::string_view kFileCount = "|FileCount:";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // U+FEFF in UTF-8

// Never returns, so code after a failed check can rely on the condition it tested.
[[noreturn]] void fail(std::string_view source, const VersionLine& line, std::string_view what) {
    throw ResFormatError(
        fmt::format("{} line {}: {}: \"{}\"", source, line.number, what, line.text));
}

// The ASCII control bytes (NUL included), which no listed name may hold.
bool isControlByte(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

}  // namespace

std::vector<VersionLine> splitVersionLines(std::string_view text) {
    std::vector<VersionLine> lines;
    int number = 1;
    std::size_t start = 0;
    // Runs one step past the last character, so a final line without a line end is still added.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
        if (i > start) lines.push_back({text.substr(start, i - start), number});
        // CR LF is one line end, for the numbering in messages.
        if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++number;
        start = i + 1;
    }
    return lines;
}

std::string_view dropByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

bool isVersionHeader(std::string_view line) {
    return line.starts_with(kHeader);
}

std::vector<std::string_view> splitVersionFields(std::string_view line,
                                                 std::string_view separators) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && separators.find(line[i]) == std::string_view::npos) continue;
        // Empty fields are kept so that later ones hold their positions: split at '|', "a||b"
        // gives "a", "" and "b". An empty line gives one empty field.
        fields.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    return fields;
}

std::string_view requireField(const std::vector<std::string_view>& fields, std::size_t i,
                              std::string_view source, const VersionLine& line) {
    // Only the field's presence is checked, and an empty one passes. Messages count fields from 1.
    if (i >= fields.size()) fail(source, line, fmt::format("field {} is missing", i + 1));
    return fields[i];
}

std::int32_t parseVersionNumber(std::string_view text, std::string_view source,
                                const VersionLine& line) {
    // Blanks around a number are allowed, as hand-edited lists carry them.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so a plus is removed here; " +12 " reads as
    // 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, which refuses "12x"; 2147483648 is refused through `ec` as
    // out of range.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        fail(source, line, fmt::format("\"{}\" is not a 32-bit number", text));
    return value;
}

std::string listNameFault(std::string_view name) {
    if (name.empty()) return "the name is empty";
    for (unsigned char c : name)
        if (isControlByte(c)) return fmt::format("the name holds the control character {:#04x}", c);
    if (name.front() == '/' || name.front() == '\\') return "the name starts at the root";
    std::size_t start = 0;
    // With a trailing slash, start equals the size, where substr() is still valid and gives an
    // empty part; the next step goes past the size and ends the loop.
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        // Whole path parts are compared, so "a/../b" is refused while "a..b/c" passes. Both
        // slashes separate parts on every platform.
        if (name.substr(start, end - start) == "..") return "the name leaves the group's folder";
        start = end + 1;
    }
    return {};
}

// For messages only: a line feed becomes \x0a, but a backslash already in the name stays as it is,
// so the result cannot be turned back reliably. Bytes of UTF-8 characters pass through unchanged.
std::string escapedName(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        if (isControlByte(c))
            out += fmt::format("\\x{:02x}", c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

std::int32_t parseAllGroupsHeader(const VersionLine& line, std::string_view source) {
    // The line must have passed isVersionHeader(), since the length of "Ver:" is cut off without
    // another check.
    return parseVersionNumber(line.text.substr(kHeader.size()), source, line);
}

GroupHeader parseGroupHeader(const VersionLine& line, std::string_view source) {
    // Split at "Ver:" and "|FileCount:", dropping empty pieces.
    std::vector<std::string_view> pieces;
    // "Ver:7|FileCount:12" loses "Ver:" first, then yields the piece "7" up to the next mark and
    // "12" as the rest, giving version 7 and count 12.
    std::string_view rest = line.text;
    while (!rest.empty()) {
        std::size_t cut = std::string_view::npos;
        std::size_t markLength = 0;
        for (std::string_view mark : {kHeader, kFileCount}) {
            const std::size_t at = rest.find(mark);
            // The earliest mark wins. npos is the largest value, so a mark that is not found never
            // passes this test.
            if (at < cut) {
                cut = at;
                markLength = mark.size();
            }
        }
        const std::string_view piece = rest.substr(0, cut);
        if (!piece.empty()) pieces.push_back(piece);
        // Must come before the removal below, where npos plus a length would wrap around.
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + markLength);
    }
    if (pieces.size() < 2) fail(source, line, "the header needs a version and a file count");
    return {parseVersionNumber(pieces[0], source, line),
            parseVersionNumber(pieces[1], source, line)};
}

}  // namespace qv::game::Resvane
