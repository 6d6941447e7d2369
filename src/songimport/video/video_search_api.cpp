/*
 * Builds the addresses of the two requests and reads their JSON answers, giving an empty optional
 * instead of an exception when the text is malformed. The ids that ParseSearchAnswer lets through
 * are fit for VideoDetailsUrl, and the text from ParseDurationAnswer is what IsDurationAccepted
 * judges by way of DurationSeconds. The functions share no state, so they can be called in any
 * order.
 */
#include "songimport/video/video_search_api.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/net/http_url.h"
#include "songimport/video/download_video_class.h"

namespace qv::game {
namespace {

// Drops all trailing slashes, since the address formats add their own "/" after the host.
std::string_view trimHost(std::string_view host) {
    while (!host.empty() && host.back() == '/') host.remove_suffix(1);
    return host;
}

// A string member of a JSON object, or "" when it is missing or of another type.
std::string textOf(const nlohmann::json& node, std::initializer_list<const char*> path) {
    // Walks down one key at a time and stops at the first step that is not an object or lacks the
    // key, so callers can name a deep path without checking each level.
    const nlohmann::json* at = &node;
    for (const char* key : path) {
        if (!at->is_object()) return {};
        auto it = at->find(key);
        if (it == at->end()) return {};
        at = &*it;
    }
    return at->is_string() ? at->get<std::string>() : std::string{};
}

std::optional<nlohmann::json> parse(std::string_view body) {
    // The last argument turns exceptions off; a syntax error then yields a discarded value. A
    // valid body such as "null" still passes, which is why callers test is_object themselves.
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

}  // namespace

std::string VideoSearchUrl(std::string_view host, std::string_view text, int maxResults,
                           std::string_view apiKey) {
    // Encoding keeps the text inside its own query key: "a&b" goes out as "a%26b" and cannot begin
    // another key.
    return fmt::format("{}/youtube/v3/search?part=snippet&maxResults={}&q={}&key={}",
                       trimHost(host), maxResults, percentEncode(text), percentEncode(apiKey));
}

std::string VideoDetailsUrl(std::string_view host, std::string_view videoId,
                            std::string_view apiKey) {
    // The id goes in unencoded, which relies on the caller having checked it.
    return fmt::format("{}/youtube/v3/videos?part=contentDetails&id={}&key={}", trimHost(host),
                       videoId, percentEncode(apiKey));
}

std::optional<std::vector<VideoInfo>> ParseSearchAnswer(std::string_view body) {
    const auto doc = parse(body);
    if (!doc || !doc->is_object()) return std::nullopt;
    auto items = doc->find("items");
    if (items == doc->end() || !items->is_array()) return std::nullopt;
    // From here on the result is a list, possibly empty: an answer holding only channels gives an
    // empty list, not none.
    std::vector<VideoInfo> out;
    for (const auto& item : *items) {
        if (textOf(item, {"id", "kind"}) != "youtube#video") continue;
        VideoInfo info{textOf(item, {"id", "videoId"}),
                       textOf(item, {"snippet", "thumbnails", "medium", "url"}),
                       textOf(item, {"snippet", "title"})};
        // An id goes into addresses, paths and page scripts; a thumbnail is fetched.
        if (!isValidVideoId(info.video) || !isHttpUrl(info.iconUrl)) continue;
        out.push_back(std::move(info));
    }
    return out;
}

std::optional<std::string> ParseDurationAnswer(std::string_view body) {
    const auto doc = parse(body);
    if (!doc || !doc->is_object()) return std::nullopt;
    auto items = doc->find("items");
    // The empty check has to come before front(), which is undefined on an empty array.
    if (items == doc->end() || !items->is_array() || items->empty()) return std::nullopt;
    std::string duration = textOf(items->front(), {"contentDetails", "duration"});
    if (duration.empty()) return std::nullopt;
    return duration;
}

// Reads one figure and its unit per turn and sums them. PT4M13S: 'T' switches to the time units, 4
// with 'M' adds 240, 13 with 'S' adds 13, total 253. P1DT2H gives 86400 + 7200 = 93600.
std::optional<double> DurationSeconds(std::string_view duration) {
    // P[nW][nD][T[nH][nM][n[.n]S]]: each figure at most once, in this order.
    if (duration.size() < 2 || duration.front() != 'P') return std::nullopt;
    duration.remove_prefix(1);
    constexpr std::string_view kDateUnits = "WD";
    constexpr std::string_view kTimeUnits = "HMS";
    constexpr double kDateSeconds[] = {7 * 86400.0, 86400.0};
    constexpr double kTimeSeconds[] = {3600.0, 60.0, 1.0};
    double total = 0;
    bool inTime = false, anyFigure = false;
    std::size_t nextUnit = 0;
    while (!duration.empty()) {
        if (duration.front() == 'T') {
            if (inTime) return std::nullopt;
            inTime = true;
            // The index now counts in the time units, so it starts over; otherwise a preceding day
            // figure would rule out hours.
            nextUnit = 0;
            duration.remove_prefix(1);
            if (duration.empty()) return std::nullopt;  // "PT" names no time
            continue;
        }
        double figure = 0;
        const auto [end, error] = std::from_chars(
            duration.data(), duration.data() + duration.size(), figure, std::chars_format::fixed);
        // A figure with no unit after it, as in "PT45", is refused here, before the unit letter is
        // read through end.
        if (error != std::errc{} || end == duration.data() || figure < 0 ||
            end == duration.data() + duration.size())
            return std::nullopt;
        const std::string_view units = inTime ? kTimeUnits : kDateUnits;
        // Searching from nextUnit enforces the order and bars repeats: in "PT13S4M" the search for
        // 'M' starts past 'S' and fails, and so does a second 'M' in "PT4M4M".
        const std::size_t unit = units.find(*end, nextUnit);
        if (unit == std::string_view::npos) return std::nullopt;
        // Only seconds may carry a fraction.
        const std::string_view digits(duration.data(),
                                      static_cast<std::size_t>(end - duration.data()));
        if (digits.find('.') != std::string_view::npos && !(inTime && *end == 'S'))
            return std::nullopt;
        total += figure * (inTime ? kTimeSeconds[unit] : kDateSeconds[unit]);
        nextUnit = unit + 1;
        anyFigure = true;
        duration.remove_prefix(digits.size() + 1);
    }
    if (!anyFigure) return std::nullopt;
    return total;
}

bool IsDurationAccepted(std::string_view duration) {
    // Under five minutes; a zero length is what a live stream reports and has
    // no audio to chart.
    constexpr double kLimitSeconds = 5 * 60;
    // PT4M59S is 299 and passes; PT5M is 300 and does not. A text that is no duration is refused
    // as well.
    const auto seconds = DurationSeconds(duration);
    return seconds && *seconds > 0 && *seconds < kLimitSeconds;
}

}  // namespace qv::game
