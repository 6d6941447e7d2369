#pragma once
// The video-search API and the videos, served from a folder:
//
//   GET /youtube/v3/search?part=snippet&maxResults=N&q=TEXT&key=KEY
//   GET /youtube/v3/videos?part=contentDetails&id=ID&key=KEY
//   GET /video/thumbs/<id>          the thumbnail of a video
//   GET /video/media/<id>.mp4       the video file
//
// The catalogue is "<folder>/video/videos.json", an array of
//   {"id": "abc_1", "title": "Night Drive", "duration": "PT3M10S",
//    "kind": "video" (or "channel", "playlist"), "thumb": "address" (optional)}
// A search lists the entries whose title holds the text (any case; "*" lists
// all). Thumbnails come from "<folder>/video/thumbs/<id>.png" (or .jpg, .gif),
// else a picture drawn for the id; videos from "<folder>/video/media/<id>.mp4".
// With a key set, requests with another key get 403.
//
// For trying how the game takes bad answers, a search for "!malformed" answers
// with broken JSON, one for "!silent" answers only after 30 s, and the
// thumbnail of an id starting with "broken" is a cut-off picture.

#include <filesystem>
#include <string>

namespace qv::serve {

class DevServer;

void addVideoRoutes(DevServer& server, std::filesystem::path folder, std::string key);

}  // namespace qv::serve
