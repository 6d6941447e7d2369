#include "songimport/video/video_search_api.h"

#include <charconv>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/net/http_url.h"
#include "songimport/video/download_video_class.h"

namespace qv::game {
namespace {

std::string_view trimHost(std::string_view host) {
    while (!host.empty() && host.back() == '/') host.remove_suffix(1);
    return host;
}

// A string member of a JSON object, or "" when it is missing or of another type.
std::string textOf(const nlohmann::json& node, std::initializer_list<const char*> path) {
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
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

}  // namespace

std::string VideoSearchUrl(std::string_view host, std::string_view text, int maxResults,
                           std::string_view apiKey) {
    return fmt::format("{}/youtube/v3/search?part=snippet&maxResults={}&q={}&key={}",
                       trimHost(host), maxResults, percentEncode(text), percentEncode(apiKey));
}

std::string VideoDetailsUrl(std::string_view host, std::string_view videoId,
                            std::string_view apiKey) {
    return fmt::format("{}/youtube/v3/videos?part=contentDetails&id={}&key={}", trimHost(host),
                       videoId, percentEncode(apiKey));
}

std::optional<std::vector<VideoInfo>> ParseSearchAnswer(std::string_view body) {
    const auto doc = parse(body);
    if (!doc || !doc->is_object()) return std::nullopt;
    auto items = doc->find("items");
    if (items == doc->end() || !items->is_array()) return std::nullopt;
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
    if (items == doc->end() || !items->is_array() || items->empty()) return std::nullopt;
    std::string duration = textOf(items->front(), {"contentDetails", "duration"});
    if (duration.empty()) return std::nullopt;
    return duration;
}

bool IsDurationAccepted(std::string_view duration) {
    if (duration.find('H') != std::string_view::npos ||
        duration.find('D') != std::string_view::npos)
        return false;
    static const std::regex kMinutes("[0-9]+M");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(duration.begin(), duration.end(), match, kMinutes)) return false;
    const std::string_view figure(&*match[0].first, static_cast<std::size_t>(match.length(0) - 1));
    std::int32_t minutes = 0;
    const auto [end, error] =
        std::from_chars(figure.data(), figure.data() + figure.size(), minutes);
    if (error != std::errc{} || end != figure.data() + figure.size()) return false;
    return minutes >= 0 && minutes <= 4;
}

}  // namespace qv::game
