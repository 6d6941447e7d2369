#pragma once
// The online game server's client: device authentication, sessions and the
// player's account, over HTTP with JSON bodies:
//
//   POST {scheme}://{host}:{port}/v2/account/authenticate/device?create=true
//        header "X-Server-Key: <server key>", body {"id": device id}
//        -> {"token": session token}
//   POST .../v2/account   header "Authorization: Bearer <token>",
//        body {"username": ..., "display_name": ...}
//
// A session token is "<user id>.<user name>.<expiry, Unix seconds>.<signature>",
// read by the client without asking the server.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/clock.h"

namespace qv {
class HttpClient;
}

namespace qv::game {

struct GameServerSession {
    std::string AuthToken;
    std::string UserId;
    std::string Username;
    std::int64_t ExpireTime = 0;  // Unix seconds

    bool HasExpired(WallTime at) const;
    // None for text that is not a session token.
    static std::optional<GameServerSession> Restore(const std::string& token);
};

// The real-time socket of a client; nothing is sent over it yet.
class GameServerSocket {
  public:
    bool IsConnected() const { return connected_; }
    void CloseAsync() { connected_ = false; }

  private:
    bool connected_ = false;
};

class GameServerClient {
  public:
    // A task's end: a value, or none when it faulted (the text says why).
    template <class T>
    using Done = std::function<void(std::optional<T> result, const std::string& error)>;

    GameServerClient(std::string scheme, std::string host, int port, std::string serverKey,
                     HttpClient& http);
    std::string BaseUrl() const;
    std::unique_ptr<GameServerSocket> NewSocket() const;

    void AuthenticateDeviceAsync(const std::string& deviceId, bool create,
                                 std::weak_ptr<void> owner, Done<GameServerSession> done);
    void UpdateAccountAsync(const GameServerSession& session, const std::string& username,
                            const std::string& displayName, std::weak_ptr<void> owner,
                            Done<bool> done);

  private:
    std::string scheme_, host_;
    int port_;
    std::string serverKey_;
    HttpClient* http_;
};

}  // namespace qv::game
