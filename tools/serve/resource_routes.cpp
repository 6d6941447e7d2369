#include "resource_routes.h"

#include <httplib.h>

#include <fmt/format.h>

#include "dev_server.h"
#include "platform/base/files.h"

namespace qv::serve {
namespace {

constexpr std::string_view kPublic = "Public/";

}  // namespace

std::string resourceUrlTemplate(const DevServer& server) {
    return server.url("/o/Public%2F{0}?alt=media");
}

void addResourceRoutes(DevServer& server, std::filesystem::path folder) {
    server.routes().Get(
        R"(/o/(.+))", [folder](const httplib::Request& req, httplib::Response& res) {
            // The path arrives decoded: "%2F" is "/" again.
            const std::string object = req.matches[1];
            std::optional<std::filesystem::path> file;
            if (object.starts_with(kPublic)) file = joinSafe(folder, object.substr(kPublic.size()));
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
