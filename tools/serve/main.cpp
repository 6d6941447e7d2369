// quorvel-serve: the development server. See serve_options.h for its command line.

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "dev_server.h"
#include "game_server_routes.h"
#include "promo_routes.h"
#include "resource_routes.h"
#include "resources/version_folder_writer.h"
#include "serve_options.h"
#include "video_routes.h"

namespace {

// Returns the process's exit code. Warnings are printed but do not make it fail; only an error
// does.
int writeVersions(const qv::serve::ServeOptions& options) {
    qv::game::Resvane::VersionFolderOptions writer;
    writer.groups = options.groups;
    writer.version = options.version;
    const auto result = qv::game::Resvane::writeVersionFolder(options.folder, writer);
    for (const auto& warning : result.warnings) fmt::print(stderr, "quorvel-serve: {}\n", warning);
    if (!result.error.empty()) {
        fmt::print(stderr, "quorvel-serve: {}\n", result.error);
        return 1;
    }
    fmt::print("quorvel-serve: version lists of {} at {}{}\n", options.folder.string(),
               result.version, result.changed ? "" : " (unchanged)");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = qv::serve::parseServeOptions(args, error);
    // A bad command line exits with 2, a failure to write the lists or to listen with 1, so a
    // script can tell them apart.
    if (!options) {
        fmt::print(stderr, "quorvel-serve: {}\n", error);
        return 2;
    }
    if (options->help) {
        fmt::print("{}", qv::serve::serveUsage());
        return 0;
    }
    // Writing the lists can be the whole job, or a step before serving; in the second case a
    // failure ends the program before any server exists.
    if (options->writeVersions) return writeVersions(*options);
    if (options->withVersions && writeVersions(*options) != 0) return 1;

    // Signals are taken by this thread alone, so the server's threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the routes are added: a new thread inherits the mask of the one that starts
    // it, and addGameServerRoutes already starts the socket hub's thread. The signals also have to
    // be blocked for sigwait to collect them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    qv::serve::DevServer server;
    // The three sets are matched to the struct's members by position, so their order here matters.
    qv::serve::addResourceRoutes(server, options->folder,
                                 {{options->endless.begin(), options->endless.end()},
                                  {options->stalled.begin(), options->stalled.end()},
                                  {options->unsized.begin(), options->unsized.end()}});
    qv::serve::addPromoRoutes(server, options->folder);
    // The empty clock selects the machine's time. The returned hub is not kept, since the socket
    // route holds a share of it and so keeps it alive.
    qv::serve::addGameServerRoutes(
        server, {options->gameKey, options->sessionSeconds, {}, options->floodSocket});
    qv::serve::addVideoRoutes(server, options->folder, options->videoKey);
    // All routes are in place by now, as the server wants them added before it starts.
    if (!server.start(options->port)) {
        fmt::print(stderr, "quorvel-serve: cannot listen on 127.0.0.1:{}\n", options->port);
        return 1;
    }
    // The addresses are printed only after a successful start, because with port 0 the number is
    // not known sooner.
    fmt::print("quorvel-serve: serving {} at {}\n", options->folder.string(), server.url());
    // The game's setting takes the address; objects are asked for under it.
    fmt::print("resource_url = {}\n", server.url(""));
    fmt::print("objects: {}\n", qv::serve::resourceUrlTemplate(server));
    fmt::print("promo_url = {}\n", server.url("/promo/"));
    fmt::print("video_api_url = {}\n", server.url(""));
    fmt::print("game_server_host = 127.0.0.1, game_server_port = {}\n", server.port());
    // Output to a pipe or file is buffered, and the program now sleeps until a signal; without the
    // flush, a script waiting for the addresses would not see them.
    std::fflush(stdout);

    int signal = 0;
    // Sleeps until SIGINT or SIGTERM arrives, then stops the server in ordinary code, free of the
    // limits on a signal handler.
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
