#pragma once
// The remote resource storage, served from a folder. Objects are named
// "Public/" + their path inside the folder and fetched as
//
//   GET /o/Public%2F<path with every "/" as %2F>?alt=media
//
// under the server's address (the game's setting resource_url), with the
// escaped path in place of {0}. Byte ranges are honoured (206, and 416 for a
// range past the end); paths that would leave the folder are not found.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace qv::serve {

class DevServer;

// The object URL template of a server: url + "/o/Public%2F{0}?alt=media".
std::string resourceUrlTemplate(const DevServer& server);

// Objects that misbehave, for fault tests, by their path in the folder
// ("allver-141.ver.txt"), whether the file exists or not: an endless one
// announces 50 GB and sends without end, an unsized one sends without end
// and without a length; a stalled one sends its headers, then nothing for a
// minute.
struct HostileObjects {
    std::set<std::string> endless;
    std::set<std::string> stalled;
    std::set<std::string> unsized;
};

void addResourceRoutes(DevServer& server, std::filesystem::path folder,
                       HostileObjects hostile = {});

}  // namespace qv::serve
