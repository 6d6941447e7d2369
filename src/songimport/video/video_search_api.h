#pragma once
// The video-search web API as the import sees it: the two request addresses
// (search and details) and the reading of their answers. Everything an answer
// brings is checked here before it reaches a cell: ids are letters, digits,
// '-' and '_' only, thumbnails come only over http or https, and an answer
// that is not the JSON expected gives nothing rather than a half-filled list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::game {

// One search result.
struct VideoInfo {
    std::string video;    // the video id
    std::string iconUrl;  // the medium-size thumbnail
    std::string title;    // exactly as the answer gives it
};

// The search address: host + "/youtube/v3/search" with the four query keys
// part, maxResults, q (the text, percent-encoded) and key. A trailing "/" of
// the host is dropped.
std::string VideoSearchUrl(std::string_view host, std::string_view text, int maxResults,
                           std::string_view apiKey);
// The details address of one video (the id must be valid; see isValidVideoId).
std::string VideoDetailsUrl(std::string_view host, std::string_view videoId,
                            std::string_view apiKey);

// The video results of a search answer in answer order; channels, playlists
// and entries with a bad id or thumbnail are left out. None when the body is
// not JSON with an "items" array.
std::optional<std::vector<VideoInfo>> ParseSearchAnswer(std::string_view body);

// "items"[0]."contentDetails"."duration" of a details answer; none when the
// body is malformed, has no item or no duration.
std::optional<std::string> ParseDurationAnswer(std::string_view body);

// The length in seconds of an ISO 8601 duration such as PT4M13S, PT45S or
// P1DT2H; none when the text is not one.
std::optional<double> DurationSeconds(std::string_view duration);

// Whether a video of this ISO 8601 duration may be imported: longer than
// nothing and shorter than five minutes, whichever figures it spells out.
bool IsDurationAccepted(std::string_view duration);

}  // namespace qv::game
