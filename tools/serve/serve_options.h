#pragma once
// Command line of quorvel-serve:
//
//   quorvel-serve DIR [--port N] [--with-versions] [--version N] [--groups A,B]
//                     [--game-key KEY] [--session-seconds N] [--video-key KEY]
//                     [--endless PATH] [--unsized PATH] [--stall PATH] [--flood-socket]
//   quorvel-serve --write-versions DIR [--version N] [--groups A,B]
//
// Serves DIR as the remote resource storage on 127.0.0.1, with the
// cross-promotion pictures and the online game server beside it, or writes
// DIR's version lists (every group subfolder, or the groups named) and exits.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv::serve {

struct ServeOptions {
    std::filesystem::path folder;
    int port = 8765;             // 0: any free port
    bool writeVersions = false;  // write the version lists and exit
    bool withVersions = false;   // write them, then serve
    std::optional<std::int32_t> version;
    std::vector<std::string> groups;
    std::string gameKey = "plomwetrix";  // the game server's key
    int sessionSeconds = 7200;           // how long a game-server session lasts
    std::string videoKey;                // the video search's key; empty takes any
    // Fault tests: objects that never end or stall, a flooding game socket.
    std::vector<std::string> endless;
    std::vector<std::string> stalled;
    std::vector<std::string> unsized;
    bool floodSocket = false;
    bool help = false;
};

// The options, or an error message in `error`.
std::optional<ServeOptions> parseServeOptions(std::span<const std::string> args,
                                              std::string& error);
std::string serveUsage();

}  // namespace qv::serve
