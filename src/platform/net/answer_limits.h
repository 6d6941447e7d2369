#pragma once
// How many bytes each kind of answer that the game keeps in memory may have
// (HttpRequest::maxBodyBytes). Each is far above what a sound server sends
// and far below what would trouble the game; an answer past its limit fails
// like a cut transfer.

#include <cstdint>

namespace qv::answer_limit {

inline constexpr std::int64_t kKiB = 1024;
inline constexpr std::int64_t kMiB = 1024 * kKiB;

// A resource version list: tens of bytes a file, for every file of a group.
inline constexpr std::int64_t kVersionList = 4 * kMiB;
// A video search or video details answer (JSON of a page of results).
inline constexpr std::int64_t kSearchAnswer = 1 * kMiB;
// A video thumbnail picture (a JPEG or PNG of a few hundred pixels a side).
inline constexpr std::int64_t kThumbnail = 2 * kMiB;
// A cross-promotion GIF: a banner of a few dozen frames.
inline constexpr std::int64_t kPromotionGif = 8 * kMiB;
// The remote configuration (JSON of key-value pairs).
inline constexpr std::int64_t kRemoteConfig = 512 * kKiB;
// A reply of the online game server (session, account, socket port).
inline constexpr std::int64_t kGameServerReply = 256 * kKiB;
// The country lookup's one-field JSON.
inline constexpr std::int64_t kCountryLookup = 16 * kKiB;
// A video fetched to a file for a video level: five minutes at a high
// bit rate are a few hundred MiB, so a body past 1 GiB is no such video.
inline constexpr std::int64_t kVideoFile = 1024 * kMiB;

}  // namespace qv::answer_limit
