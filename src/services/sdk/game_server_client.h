#pragma once
// The online game server's client: device authentication, sessions and the
// player's account, over HTTP with JSON bodies:
//
//   POST {scheme}://{host}:{port}/v2/account/authenticate/device?create=true
//        header "X-Server-Key: <server key>", body {"id": device id}
//        -> {"token": session token}
//   POST .../v2/account   header "Authorization: Bearer <token>",
//        body {"username": ..., "display_name": ...}
//   GET  .../v2/socket    header "Authorization: Bearer <token>"
//        -> {"port": the real-time socket's port on the same host}
//
// A session token is "<user id>.<user name>.<expiry, Unix seconds>.<signature>",
// read by the client without asking the server.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/clock.h"
#include "platform/net/line_socket.h"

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
    // The session of an authentication reply ({"token": ...}); none for any
    // other body.
    static std::optional<GameServerSession> FromReply(std::string_view body);
};

// The real-time socket's port from a GET /v2/socket reply ({"port": n});
// none for any other body or a number that is no TCP port (1 to 65535).
std::optional<int> ParseSocketPort(std::string_view body);

class GameServerClient;

// The client's real-time socket: a connection to the server kept open, on
// which the session is presented once ("HELLO token", answered "WELCOME
// name" or "DENIED"). Its address comes from GET /v2/socket.
class GameServerSocket {
  public:
    using Done = std::function<void(bool connected, const std::string& error)>;

    explicit GameServerSocket(const GameServerClient& client) : client_(&client) {}

    // Connects with the session; done runs once, on the frame thread, with
    // whether the server welcomed it. A socket connects once.
    void ConnectAsync(const GameServerSession& session, Done done);
    // Welcomed by the server and still open.
    bool IsConnected() const { return welcomed_ && line_.isOpen(); }
    // Hangs up without waiting.
    void CloseAsync() { line_.close(); }
    // Runs what arrived; once a frame.
    void Poll() { line_.poll(); }

  private:
    void open(int port, const std::string& token);
    void end(bool connected, const std::string& error);

    const GameServerClient* client_;  // outlives its socket
    LineSocket line_;
    bool started_ = false, reported_ = false, welcomed_ = false;
    Done done_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

class GameServerClient {
  public:
    // A task's end: a value, or none when it faulted (the text says why).
    template <class T>
    using Done = std::function<void(std::optional<T> result, const std::string& error)>;

    GameServerClient(std::string scheme, std::string host, int port, std::string serverKey,
                     HttpClient& http);
    std::string BaseUrl() const;
    // scheme://host:port for another port of the same server.
    std::string UrlAt(int port) const;
    HttpClient& Http() const { return *http_; }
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
