/*
 * Signs a device in to the game server over HTTP, updates its account and opens a line-based
 * socket for a session. A session is built from the token text alone: FromReply takes the token
 * out of the JSON and Restore splits it into its fields. The socket needs two steps: an authorized
 * request that answers with a port, then a connection to that port on the same host, greeted with
 * the same token. Failures reach the caller's callback as text, with no exception thrown for
 * malformed replies.
 */
#include "services/sdk/game_server_client.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "platform/net/answer_limits.h"
#include "platform/net/http_client.h"

namespace qv::game {
namespace {

std::vector<std::string> splitDots(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty pieces are kept, so "a..b" gives "a", "" and "b", and a text without dots gives itself
    // as the only part. Restore relies on this to count fields.
    for (std::size_t dot; (dot = text.find('.', start)) != std::string::npos; start = dot + 1)
        parts.push_back(text.substr(start, dot - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The reason a reply is no good, empty when it is.
std::string faultOf(const HttpResponse& r) {
    if (r.ok()) return {};
    // Status 0 leaves no code to report, so the reason comes from message. Callers take an empty
    // result as success.
    return r.status ? fmt::format("the server answered {}", r.status) : r.message;
}

}  // namespace

bool GameServerSession::HasExpired(WallTime at) const {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
    // The second of expiry itself already counts as expired: with ExpireTime 100, a time of 99.9 s
    // is cut to 99 and still valid, while 100 is not.
    return seconds >= ExpireTime;
}

std::optional<GameServerSession> GameServerSession::Restore(const std::string& token) {
    const auto parts = splitDots(token);
    // The user id and the last part must be present, but an empty username is accepted, as in
    // "u1..1700000000.x". The expiry is not compared with any clock here; that is left to
    // HasExpired.
    if (parts.size() != 4 || parts[0].empty() || parts[3].empty()) return std::nullopt;
    GameServerSession s;
    const auto& expiry = parts[2];
    const auto [end, ec] =
        std::from_chars(expiry.data(), expiry.data() + expiry.size(), s.ExpireTime);
    // The whole field has to be a number: "17x" stops at the x and is refused, and an empty field
    // fails with an error code.
    if (ec != std::errc() || end != expiry.data() + expiry.size()) return std::nullopt;
    // The token is kept whole, since requests send it back unchanged as the bearer value.
    s.AuthToken = token;
    s.UserId = parts[0];
    s.Username = parts[1];
    return s;
}

std::optional<GameServerSession> GameServerSession::FromReply(std::string_view body) {
    // With exceptions turned off, malformed JSON parses to a discarded value, which is not an
    // object and so ends in nullopt.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    const auto token = reply.find("token");
    if (token == reply.end() || !token->is_string()) return std::nullopt;
    return Restore(token->get<std::string>());
}

std::optional<int> ParseSocketPort(std::string_view body) {
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    const auto port = reply.find("port");
    if (port == reply.end() || !port->is_number_integer()) return std::nullopt;
    // Read wide first: a large or negative number must not wrap into a port.
    const auto number =
        port->is_number_unsigned()
            ? static_cast<std::int64_t>(std::min<std::uint64_t>(port->get<std::uint64_t>(), 65536))
            : port->get<std::int64_t>();
    // For example, 70000 arrives here as 65536 and -1 as itself, and both are refused.
    if (number < 1 || number > 65535) return std::nullopt;
    return static_cast<int>(number);
}

// Only a pointer to http is kept, so the HttpClient must outlive this client.
GameServerClient::GameServerClient(std::string scheme, std::string host, int port,
                                   std::string serverKey, HttpClient& http)
    : scheme_(std::move(scheme)),
      host_(std::move(host)),
      port_(port),
      serverKey_(std::move(serverKey)),
      http_(&http) {}

std::string GameServerClient::BaseUrl() const {
    return fmt::format("{}://{}:{}", scheme_, host_, port_);
}

std::string GameServerClient::UrlAt(int port) const {
    return fmt::format("{}://{}:{}", scheme_, host_, port);
}

std::unique_ptr<GameServerSocket> GameServerClient::NewSocket() const {
    return std::make_unique<GameServerSocket>(*this);
}

void GameServerSocket::ConnectAsync(const GameServerSession& session, Done done) {
    // A socket makes one attempt in its life. A second call returns at once and its done is never
    // called, so a retry needs a new socket.
    if (started_) return;
    started_ = true;
    done_ = std::move(done);
    HttpRequest request = HttpRequest::get(client_->BaseUrl() + "/v2/socket");
    request.headers.set("Authorization", "Bearer " + session.AuthToken);
    request.maxBodyBytes = answer_limit::kGameServerReply;
    // The token is copied into the callback because the session reference may be gone by the time
    // the reply arrives.
    client_->Http().send(std::move(request), alive_,
                         [this, token = session.AuthToken](HttpResponse r) {
                             if (std::string fault = faultOf(r); !fault.empty())
                                 return end(false, fault);
                             const std::optional<int> port = ParseSocketPort(r.body);
                             if (!port) return end(false, "the server named no socket");
                             open(*port, token);
                         });
}

void GameServerSocket::open(int port, const std::string& token) {
    line_.open(
        client_->UrlAt(port), alive_,
        [this](const std::string& line) {
            // Only these two answers settle the attempt; other lines are ignored, before or after
            // the welcome.
            if (line.starts_with("WELCOME ")) {
                welcomed_ = true;
                end(true, {});
            } else if (line == "DENIED") {
                line_.close();
                end(false, "the server refused the session");
            }
        },
        [this](const std::string& why) {
            // This runs even after a successful connect, so welcomed_ drops on a later hang-up
            // although end() then reports nothing.
            welcomed_ = false;
            end(false, why);
        });
    line_.sendLine("HELLO " + token);
}

void GameServerSocket::end(bool connected, const std::string& error) {
    // Only the first outcome is reported; a later hang-up is not news.
    if (reported_) return;
    // Set before the callback runs, so an end() reached from inside it returns without a second
    // report.
    reported_ = true;
    if (auto done = std::move(done_)) done(connected, error);
}

void GameServerClient::AuthenticateDeviceAsync(const std::string& deviceId, bool create,
                                               std::weak_ptr<void> owner,
                                               Done<GameServerSession> done) {
    HttpRequest request = HttpRequest::post(
        fmt::format("{}/v2/account/authenticate/device?create={}", BaseUrl(), create),
        nlohmann::json({{"id", deviceId}}).dump(), "application/json");
    // No session exists yet, so this request carries the server key where the later ones carry a
    // bearer token.
    request.headers.set("X-Server-Key", serverKey_);
    request.maxBodyBytes = answer_limit::kGameServerReply;
    http_->send(std::move(request), std::move(owner), [done](HttpResponse r) {
        if (std::string fault = faultOf(r); !fault.empty()) return done(std::nullopt, fault);
        std::optional<GameServerSession> session = GameServerSession::FromReply(r.body);
        if (!session) return done(std::nullopt, "the server's reply holds no session");
        done(std::move(session), {});
    });
}

void GameServerClient::UpdateAccountAsync(const GameServerSession& session,
                                          const std::string& username,
                                          const std::string& displayName, std::weak_ptr<void> owner,
                                          Done<bool> done) {
    HttpRequest request = HttpRequest::post(
        BaseUrl() + "/v2/account",
        nlohmann::json({{"username", username}, {"display_name", displayName}}).dump(),
        "application/json");
    request.headers.set("Authorization", "Bearer " + session.AuthToken);
    request.maxBodyBytes = answer_limit::kGameServerReply;
    http_->send(std::move(request), std::move(owner), [done](HttpResponse r) {
        if (std::string fault = faultOf(r); !fault.empty()) return done(std::nullopt, fault);
        // The reply's body is not read; a good status is enough. A failure arrives as nullopt with
        // a reason, never as false.
        done(true, {});
    });
}

}  // namespace qv::game
