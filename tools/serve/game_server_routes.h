#pragma once
// A small online game server for the game's client: devices sign in and get
// a session token, and a signed-in player changes the account's display name.
//
//   POST /v2/account/authenticate/device?create=true
//        header "X-Server-Key: KEY", body {"id": device id}  -> {"token": ...}
//   POST /v2/account   header "Authorization: Bearer TOKEN",
//        body {"username": ..., "display_name": ...}          -> {}
//   GET  /v2/account   header "Authorization: Bearer TOKEN"   -> {"user": {...}}
//   GET  /v2/socket    header "Authorization: Bearer TOKEN"   -> {"port": N}
//        the port of the real-time sockets (game_socket_hub.h) on 127.0.0.1
//
// A token is "<user id>.<user name>.<expiry, Unix seconds>.<signature>"; a
// token past its expiry, or not signed by this server, is refused with 401.
// Accounts live in memory for the life of the server.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qv::serve {

class DevServer;
class GameSocketHub;

struct GameServerOptions {
    std::string serverKey = "plomwetrix";  // the key the game's client presents
    int sessionSeconds = 7200;             // how long a token lasts
    std::function<std::int64_t()> clock;   // Unix seconds; the machine's clock when empty
    bool floodSockets = false;             // the hub floods welcomed clients (fault tests)
};

// Returns the real-time socket hub, which lives as long as the routes.
std::shared_ptr<const GameSocketHub> addGameServerRoutes(DevServer& server,
                                                         GameServerOptions options);

}  // namespace qv::serve
