/*
 * Turns the map of layouts into text and back. Reading takes the whole file, cuts it into lines
 * and hands each to the parser; writing joins one formatted line per key. Formatter and parser
 * share one grammar and must change together. An instance needs no context: a path set on it wins
 * over the content root, so it can work on a file of its own.
 */
#include "ui/layout/adjust_data.h"

#include <fmt/format.h>

#include <charconv>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/singleton.h"
#include "platform/base/files.h"

namespace qv::game {
namespace {

struct AdjustDataHolder : Singleton<AdjustDataHolder> {
    AdjustData data;
};

// The whole token must be a number: "12x", a lone tag or an empty token gives 0.
float number(std::string_view token) {
    float v = 0;
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    return ec == std::errc() && ptr == token.data() + token.size() ? v : 0;
}

// Consecutive spaces yield empty tokens: "a  b" becomes "a", "", "b". An empty line still yields
// one empty token, so the result is never empty.
std::vector<std::string_view> splitSpaces(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        std::size_t cut = line.find(' ', start);
        out.push_back(line.substr(start, cut == std::string_view::npos ? cut : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return out;
}

}  // namespace

AdjustData& AdjustData::Instance() {
    return AdjustDataHolder::Instance().data;
}

std::string AdjustData::keyOf(int uiId, int lang) {
    return fmt::format("{}@{}", uiId, lang);
}

// Key "3@0" with position 1 2, font size 0 and delta 3 4 gives "3@0 |  p 1 2 d 3 4 ". A font size
// left out here reads back as the element's default.
std::string AdjustData::formatLine(const std::string& key, const std::vector<itemData>& items) {
    std::string line = key;
    for (const itemData& item : items) {
        line += fmt::format(" |  p {} {} ", item.v2.x, item.v2.y);
        if (item.fontSize != 0) line += fmt::format("s {} ", item.fontSize);
        line += fmt::format("d {} {} ", item.deltaSize.x, item.deltaSize.y);
    }
    return line;
}

bool AdjustData::parseLine(std::string_view line, std::string& key, std::vector<itemData>& items) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> tokens = splitSpaces(line);
    // A blank line or one that starts with a space has an empty first token; key and items are
    // then left as they were.
    if (tokens.empty() || tokens[0].empty()) return false;
    key = std::string(tokens[0]);
    items.clear();
    // Past the end this gives an empty token, so a line cut short fills its missing values with 0.
    auto at = [&](std::size_t i) { return i < tokens.size() ? tokens[i] : std::string_view{}; };
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        std::string_view t = tokens[i];
        if (t == "|") {
            items.emplace_back();
        } else if (items.empty()) {
            continue;  // values before the first element belong to none
        } else if (t == "p") {
            items.back().v2 = {number(at(i + 1)), number(at(i + 2))};
            // Steps over the two values, so that they are not examined as tags.
            i += 2;
        } else if (t == "s") {
            items.back().fontSize = static_cast<int>(number(at(i + 1)));
            i += 1;
        } else if (t == "d") {
            items.back().deltaSize = {number(at(i + 1)), number(at(i + 2))};
            i += 2;
        }
    }
    return true;
}

std::filesystem::path AdjustData::path() const {
    if (!path_.empty()) return path_;
    std::filesystem::path root = GameContext::exists() ? GameContext::current().contentRoot() : "";
    return root / "ui" / kFileName;
}

bool AdjustData::WriteToText() const {
    std::string text;
    // The map sorts keys as text, so "10@0" is written before "2@0".
    for (const auto& [key, items] : mData) text += formatLine(key, items) + "\n";
    if (!writeFileAtomic(path(), text)) {
        GameLog::Error("cannot write the layout file {}", path().string());
        return false;
    }
    return true;
}

bool AdjustData::ReadFromText() {
    auto text = readFileText(path());
    // Leaves before the clear, so a failed read keeps the layouts already loaded.
    if (!text) return false;
    mData.clear();
    std::string_view rest = *text;
    int lineNumber = 0;
    while (!rest.empty()) {
        std::size_t cut = rest.find('\n');
        std::string_view line = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        ++lineNumber;
        std::string key;
        std::vector<itemData> items;
        if (!parseLine(line, key, items)) continue;
        if (mData.count(key)) {
            GameLog::Warn("{} line {}: the key {} stands twice; the first one holds",
                          path().filename().string(), lineNumber, key);
            continue;
        }
        mData[key] = std::move(items);
    }
    return true;
}

void AdjustData::PrintMData() const {
    for (const auto& [key, items] : mData) {
        GameLog::Debug(key);
        for (const itemData& item : items)
            GameLog::Debug("p {} {} s {} d {} {}", item.v2.x, item.v2.y, item.fontSize,
                           item.deltaSize.x, item.deltaSize.y);
    }
}

}  // namespace qv::game
