/*
 * Serves files of a folder as storage objects, with some paths set aside to misbehave for fault
 * tests. A request first goes to answerHostile, which takes it over completely when the path is in
 * one of its sets. Other objects are looked up on disk and answered as a short JSON description
 * or, with alt=media, as their bytes.
 */
#include "resource_routes.h"

#include <httplib.h>

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "dev_server.h"
#include "platform/base/files.h"

namespace qv::serve {
namespace {

constexpr std::string_view kPublic = "Public/";
// 50 GiB, 53,687,091,200 bytes, which needs a 64-bit size_t. The body is produced block by block,
// so none of that size is held in memory.
constexpr std::size_t kEndlessLength = std::size_t{50} << 30;  // bytes announced
constexpr auto kStall = std::chrono::seconds(60);

// Answers a hostile object; false when the object is not one. Hostile
// objects know nothing of Range: they answer 200 from byte 0.
bool answerHostile(const HostileObjects& hostile, const std::string& path,
                   const httplib::Request& req, httplib::Response& res) {
    // The sets hold paths without the "Public/" prefix, which the caller has already cut off.
    if (!hostile.endless.contains(path) && !hostile.unsized.contains(path) &&
        !hostile.stalled.contains(path))
        return false;
    // The request is the server's own: forgetting its ranges is how a server
    // that knows nothing of Range behaves.
    const_cast<httplib::Request&>(req).ranges.clear();
    // A path in several sets gets the first match: endless, then unsized, then stalled.
    if (hostile.endless.contains(path)) {
        // The provider is called repeatedly until the announced length is written or the client
        // goes away. The length is exactly 819,200 blocks of 64 KB, so the offset and length
        // arguments can be ignored.
        res.set_content_provider(kEndlessLength, "application/octet-stream",
                                 [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     static const std::string block(64 * 1024, 'x');
                                     return sink.write(block.data(), block.size());
                                 });
        return true;
    }
    if (hostile.unsized.contains(path)) {
        // Chunked, so no length is announced. The provider never signals that it is done, and the
        // body goes on until a write fails.
        res.set_chunked_content_provider("application/octet-stream",
                                         [](std::size_t, httplib::DataSink& sink) {
                                             static const std::string block(64 * 1024, 'x');
                                             return sink.write(block.data(), block.size());
                                         });
        return true;
    }
    if (hostile.stalled.contains(path)) {
        // Announces 1000 bytes and sends none: the client waits out the stall, then returning
        // false breaks the answer off. The sleep holds the thread serving the request for all that
        // time.
        res.set_content_provider(1000, "application/octet-stream",
                                 [](std::size_t, std::size_t, httplib::DataSink&) {
                                     std::this_thread::sleep_for(kStall);
                                     return false;
                                 });
        return true;
    }
    return false;
}

}  // namespace

// The {0} is left in the text for the reader of the template to fill in, and the slash after
// Public is written %2F so that the object's name stays one path segment.
std::string resourceUrlTemplate(const DevServer& server) {
    return server.url("/o/Public%2F{0}?alt=media");
}

void addResourceRoutes(DevServer& server, std::filesystem::path folder, HostileObjects hostile) {
    server.routes().Get(
        R"(/o/(.+))", [folder, hostile](const httplib::Request& req, httplib::Response& res) {
            // The path arrives decoded: "%2F" is "/" again.
            const std::string object = req.matches[1];
            // Comes before the disk lookup, so a hostile object needs no file and hides one of the
            // same path.
            if (object.starts_with(kPublic) &&
                answerHostile(hostile, object.substr(kPublic.size()), req, res))
                return;
            // Stays empty for a name outside "Public/", which then ends in the same 404 as a
            // missing file. "Public/a/b.bin" is looked for as "a/b.bin" in the folder.
            std::optional<std::filesystem::path> file;
            if (object.starts_with(kPublic)) file = joinSafe(folder, object.substr(kPublic.size()));
            // The overloads taking an error code do not throw; a path that cannot be examined
            // counts as no regular file.
            std::error_code ec;
            if (!file || !std::filesystem::is_regular_file(*file, ec)) {
                res.status = 404;
                res.set_content(fmt::format("no object {}\n", object), "text/plain");
                return;
            }
            if (req.get_param_value("alt") != "media") {
                // Without alt=media the storage describes the object.
                res.set_content(fmt::format(R"({{"name": "{}", "size": "{}"}})", object,
                                            std::filesystem::file_size(*file, ec)),
                                "application/json");
                return;
            }
            // The whole file is read into memory on each request, so changes on disk show at once.
            const auto bytes = readFileBytes(*file);
            if (!bytes) {
                res.status = 500;
                res.set_content("unreadable\n", "text/plain");
                return;
            }
            // Ranges (206, and 416 past the end) are applied by the server.
            res.set_content(std::string(bytes->begin(), bytes->end()), "application/octet-stream");
        });
}

}  // namespace qv::serve
