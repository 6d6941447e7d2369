/*
 * Answers video searches, video details, thumbnails and video files over HTTP from a folder on
 * disk. The two API handlers check the key first, then load the catalogue and build their JSON
 * from it, while the thumbnail and media handlers take an id from the path and look for a file of
 * that name. Nothing read from the folder is kept between requests, so a changed file shows in the
 * next answer. Certain words in a query or at the start of an id switch on slow, broken or
 * oversized answers.
 */
#include "video_routes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>

#include "dev_server.h"
#include "huge_png.h"
#include "promo_routes.h"

namespace qv::serve {
namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Ids name files here: letters, digits, '-' and '_' only.
bool safeId(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '-' || c == '_';
    });
}

nlohmann::json catalogue(const std::filesystem::path& folder) {
    const auto text = readFile(folder / "video" / "videos.json");
    if (!text) return nlohmann::json::array();
    // With false as the third argument a syntax error gives a discarded value instead of an
    // exception; that is no array, so a broken catalogue behaves like an empty one.
    nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
    return list.is_array() ? list : nlohmann::json::array();
}

// A missing key, a value that is not a string and an entry that is not an object all give an empty
// string, so callers need to test only for empty.
std::string field(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// When it returns true the 403 answer is already filled in and the handler must return at once. A
// request without a key reads as an empty one, so it is refused too once a key is set.
bool keyRefused(const std::string& key, const httplib::Request& req, httplib::Response& res) {
    if (key.empty() || req.get_param_value("key") == key) return false;
    res.status = 403;
    res.set_content(R"({"error": {"code": 403, "message": "bad key"}})", "application/json");
    return true;
}

std::string searchAnswer(const nlohmann::json& list, const std::string& text, std::size_t max,
                         const std::string& thumbBase) {
    nlohmann::json items = nlohmann::json::array();
    const std::string wanted = lower(text);
    for (const auto& entry : list) {
        if (items.size() >= max) break;
        const std::string title = field(entry, "title");
        // An empty search text is found at position 0 of any title, so it lists everything just as
        // "*" does.
        if (wanted != "*" && lower(title).find(wanted) == std::string::npos) continue;
        const std::string id = field(entry, "id");
        std::string kind = field(entry, "kind");
        if (kind.empty()) kind = "video";
        std::string thumb = field(entry, "thumb");
        if (thumb.empty()) thumb = thumbBase + id;
        nlohmann::json idNode = {{"kind", "youtube#" + kind}};
        idNode[kind == "video" ? "videoId" : kind + "Id"] = id;
        items.push_back(
            {{"kind", "youtube#searchResult"},
             {"id", idNode},
             {"snippet", {{"title", title}, {"thumbnails", {{"medium", {{"url", thumb}}}}}}}});
    }
    return nlohmann::json{{"kind", "youtube#searchListResponse"}, {"items", items}}.dump();
}

// The id is compared whole and with its case. Entries without a duration are left out, and an
// unknown id gives an empty items list, not an error.
std::string detailsAnswer(const nlohmann::json& list, const std::string& id) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& entry : list)
        if (field(entry, "id") == id && !field(entry, "duration").empty())
            items.push_back({{"kind", "youtube#video"},
                             {"id", id},
                             {"contentDetails", {{"duration", field(entry, "duration")}}}});
    return nlohmann::json{{"kind", "youtube#videoListResponse"}, {"items", items}}.dump();
}

// Videos whose id starts with "stall" stop for kStall once 40 % of their
// bytes are out (each request); those starting with "cut" end after half their
// bytes, though the answer promised all of them.
constexpr auto kStall = std::chrono::milliseconds(300);
constexpr std::size_t kSendStep = 64 * 1024;  // bytes written at a time

void serveVideo(httplib::Response& res, const std::string& id,
                std::shared_ptr<const std::string> bytes) {
    const bool stall = id.rfind("stall", 0) == 0;
    const bool cut = id.rfind("cut", 0) == 0;
    if (!stall && !cut) {
        res.set_content(*bytes, "video/mp4");
        return;
    }
    // For 1,000,000 bytes the marks are 400,000 and 500,000. Blocks of 65,536 reach 393,216 after
    // six; a stalling video's next block is shortened to end at 400,000, then comes the pause. A
    // cut one reaches 458,752 after seven, sends up to 500,000, and the next call breaks off.
    const std::size_t stallAt = bytes->size() * 2 / 5;
    const std::size_t cutAt = bytes->size() / 2;
    // Lives in a shared_ptr because the provider is called after serveVideo has returned and
    // cannot change its by-value captures. The flag belongs to one response, so each request
    // pauses anew. bytes is captured the same way to keep the data alive.
    auto stalled = std::make_shared<bool>(false);
    res.set_content_provider(bytes->size(), "video/mp4",
                             [bytes, stall, cut, stallAt, cutAt, stalled](
                                 std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 if (cut && offset >= cutAt) return false;  // the connection drops
                                 if (stall && !*stalled && offset >= stallAt) {
                                     *stalled = true;
                                     std::this_thread::sleep_for(kStall);
                                 }
                                 std::size_t end =
                                     std::min(offset + std::min(length, kSendStep), bytes->size());
                                 if (cut) end = std::min(end, cutAt);
                                 if (stall && !*stalled)
                                     end = std::min(end, std::max(stallAt, offset + 1));
                                 return sink.write(bytes->data() + offset, end - offset);
                             });
}

}  // namespace

void addVideoRoutes(DevServer& server, std::filesystem::path folder, std::string key) {
    // The search handler keeps this pointer, so the server object must outlive its routes; folder
    // and key are copied into the handlers.
    const DevServer* self = &server;
    server.routes().Get("/youtube/v3/search", [folder, key, self](const httplib::Request& req,
                                                                  httplib::Response& res) {
        if (keyRefused(key, req, res)) return;
        const std::string q = req.get_param_value("q");
        if (q == "!malformed") {
            res.set_content(R"({"items": [{"id": )", "application/json");
            return;
        }
        if (q == "!silent") std::this_thread::sleep_for(std::chrono::seconds(30));
        // Stays 5 when maxResults is missing, not a number or too large for int, since stoi throws
        // on those; otherwise 80 becomes 50, -3 becomes 0 and "7x" counts as 7.
        std::size_t max = 5;
        try {
            max = static_cast<std::size_t>(
                std::clamp(std::stoi(req.get_param_value("maxResults")), 0, 50));
        } catch (const std::exception&) {
        }
        res.set_content(searchAnswer(catalogue(folder), q, max, self->url("/video/thumbs/")),
                        "application/json");
    });
    server.routes().Get(
        "/youtube/v3/videos", [folder, key](const httplib::Request& req, httplib::Response& res) {
            if (keyRefused(key, req, res)) return;
            res.set_content(detailsAnswer(catalogue(folder), req.get_param_value("id")),
                            "application/json");
        });
    server.routes().Get(
        R"(/video/thumbs/([^/]+))", [folder](const httplib::Request& req, httplib::Response& res) {
            const std::string id = req.matches[1];
            if (!safeId(id)) {
                res.status = 404;
                return;
            }
            for (const char* ext : {".png", ".jpg", ".gif"})
                if (auto bytes = readFile(folder / "video" / "thumbs" / (id + ext))) {
                    res.set_content(*bytes, std::string(ext) == ".png"   ? "image/png"
                                            : std::string(ext) == ".jpg" ? "image/jpeg"
                                                                         : "image/gif");
                    return;
                }
            if (id.rfind("huge", 0) == 0) {
                // Built on the first request that needs it and kept for the rest of the run; a
                // local static is initialised once even when several requests arrive together.
                static const std::string huge = hugePng(16000, 16000);
                res.set_content(huge, "image/png");
                return;
            }
            const auto gif = promoBannerGif(id);
            std::string bytes(gif.begin(), gif.end());
            if (id.rfind("broken", 0) == 0) bytes.resize(std::min<std::size_t>(bytes.size(), 64));
            res.set_content(bytes, "image/gif");
        });
    server.routes().Get(R"(/video/media/([^/]+)\.mp4)", [folder](const httplib::Request& req,
                                                                 httplib::Response& res) {
        const std::string id = req.matches[1];
        // The id is checked before a path is made from it, and a refused id ends in the same 404
        // as a missing file.
        const auto bytes =
            safeId(id) ? readFile(folder / "video" / "media" / (id + ".mp4")) : std::nullopt;
        if (!bytes) {
            res.status = 404;
            return;
        }
        serveVideo(res, id, std::make_shared<const std::string>(std::move(*bytes)));
    });
}

}  // namespace qv::serve
