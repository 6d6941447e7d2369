/*
 * Signs devices in to accounts held in memory and lets a valid session token read or change its
 * account. The route handlers and the socket hub's token check share one Accounts object, and each
 * takes its lock before a token is looked up, because the lookup walks the account map and returns
 * a pointer into it. Signing in writes a token, and the other routes pass the Authorization header
 * through accountOf to accountOfToken, which the hub calls directly. The hub is started before the
 * routes are added, so the socket route knows from the outset whether there is a port to give.
 */
#include "game_server_routes.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

#include "dev_server.h"
#include "game_socket_hub.h"

namespace qv::serve {
namespace {

// The display name stays empty until the client posts one; the other two are set at sign-in and
// not changed afterwards.
struct Account {
    std::string id;
    std::string username;
    std::string displayName;
};

// The lock guards the map and the counter. The clock and the secret are set before a handler or
// the hub can see this object, and are only read from then on.
struct Accounts {
    std::function<std::int64_t()> now;
    std::mutex lock;
    // Keyed by device id. Map nodes do not move on insertion, so a pointer to an account stays
    // good while others are added.
    std::map<std::string, Account> byDevice;
    std::string secret;  // signs this server's tokens
    int next = 1;
};

std::int64_t machineNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// 64-bit FNV-1a over secret, "|" and body, as 16 hex digits with leading zeros. Signing and
// checking both go through here, so the two cannot drift apart.
std::string signatureOf(const std::string& body, const std::string& secret) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : secret + "|" + body) h = (h ^ static_cast<std::uint8_t>(c)) * 1099511628211ull;
    return fmt::format("{:016x}", h);
}

// The account a valid session token names; none for a forged or expired one.
Account* accountOfToken(const std::string& token, Accounts& accounts) {
    // The signature follows the last dot: "u1.player1.5000.<16 digits>" is cut into the body
    // "u1.player1.5000" and its signature.
    const std::size_t cut = token.rfind('.');
    if (cut == std::string::npos) return nullptr;
    const std::string body = token.substr(0, cut);
    if (token.substr(cut + 1) != signatureOf(body, accounts.secret)) return nullptr;
    const std::size_t expiryAt = body.rfind('.');
    if (expiryAt == std::string::npos) return nullptr;
    std::int64_t expiry = 0;
    // stoll throws on text that is no number and on one out of range; either way the token names
    // no account.
    try {
        expiry = std::stoll(body.substr(expiryAt + 1));
    } catch (...) {
        return nullptr;
    }
    // A token ends at its expiry second: with expiry 5000 it is refused once the clock reads 5000.
    if (expiry <= accounts.now()) return nullptr;
    const std::string userId = body.substr(0, body.find('.'));
    // The map is keyed by device, not user id, so this is a linear search.
    for (auto& [device, account] : accounts.byDevice)
        if (account.id == userId) return &account;
    return nullptr;
}

// The account of the request's bearer token; none for a missing or bad one.
Account* accountOf(const httplib::Request& req, Accounts& accounts) {
    const std::string header = req.get_header_value("Authorization");
    if (!header.starts_with("Bearer ")) return nullptr;
    return accountOfToken(header.substr(7), accounts);
}

void reply(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

}  // namespace

std::shared_ptr<const GameSocketHub> addGameServerRoutes(DevServer& server,
                                                         GameServerOptions options) {
    // Shared, because the handlers and the hub's check go on using it after this function returns.
    auto accounts = std::make_shared<Accounts>();
    accounts->now = options.clock ? options.clock : machineNow;
    // Drawn afresh for each call, so tokens from an earlier run no longer match, just as their
    // accounts are gone.
    accounts->secret = fmt::format("{:016x}", std::random_device{}() * 0x9E3779B97F4A7C15ull);
    // The check runs on the hub's own thread, hence the lock. It returns a copy of the user name,
    // so nothing points into the map once the lock is released.
    auto hub = std::make_shared<GameSocketHub>(
        [accounts](const std::string& token) {
            std::lock_guard lock(accounts->lock);
            const Account* account = accountOfToken(token, *accounts);
            return account ? std::optional<std::string>(account->username) : std::nullopt;
        },
        options.floodSockets);
    // A hub that cannot listen does not stop the HTTP routes; only the socket route then answers
    // 503.
    const bool listening = hub->start();
    auto& routes = server.routes();
    routes.Get("/v2/socket",
               [accounts, hub, listening](const httplib::Request& req, httplib::Response& res) {
                   {
                       std::lock_guard lock(accounts->lock);
                       if (!accountOf(req, *accounts))
                           return reply(res, 401, {{"error", "no valid session"}});
                   }
                   if (!listening) return reply(res, 503, {{"error", "no real-time sockets"}});
                   reply(res, 200, {{"port", hub->port()}});
               });
    routes.Post("/v2/account/authenticate/device", [accounts, options](const httplib::Request& req,
                                                                       httplib::Response& res) {
        if (req.get_header_value("X-Server-Key") != options.serverKey)
            return reply(res, 401, {{"error", "wrong server key"}});
        // With exceptions off, malformed JSON gives a discarded value, which fails the is_object
        // test below.
        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
        const auto id = body.is_object() ? body.find("id") : body.end();
        if (!body.is_object() || id == body.end() || !id->is_string() ||
            id->get<std::string>().size() < 6)
            return reply(res, 400, {{"error", "a device id of 6 characters or more is needed"}});
        std::lock_guard lock(accounts->lock);
        auto it = accounts->byDevice.find(*id);
        // A missing parameter reads as an empty string, so accounts are created unless the client
        // says "false".
        const bool create = req.get_param_value("create") != "false";
        if (it == accounts->byDevice.end()) {
            if (!create) return reply(res, 404, {{"error", "no such account"}});
            // One number makes both names: the first device becomes "u1" and "player1".
            const int n = accounts->next++;
            it = accounts->byDevice
                     .emplace(*id, Account{fmt::format("u{}", n), fmt::format("player{}", n), ""})
                     .first;
        }
        // Each sign-in makes a new token; earlier ones stay valid until their own expiry. At clock
        // 1000 with 7200 seconds, the first account's body is "u1.player1.8200".
        const std::string tokenBody = fmt::format("{}.{}.{}", it->second.id, it->second.username,
                                                  accounts->now() + options.sessionSeconds);
        reply(res, 200, {{"token", tokenBody + "." + signatureOf(tokenBody, accounts->secret)}});
    });
    routes.Post("/v2/account", [accounts](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(accounts->lock);
        Account* account = accountOf(req, *accounts);
        if (!account) return reply(res, 401, {{"error", "no valid session"}});
        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object()) return reply(res, 400, {{"error", "a JSON object is needed"}});
        // A missing or non-string name leaves the account as it was and still answers 200. No
        // other field of the body is read.
        if (auto name = body.find("display_name"); name != body.end() && name->is_string())
            account->displayName = *name;
        reply(res, 200, nlohmann::json::object());
    });
    routes.Get("/v2/account", [accounts](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(accounts->lock);
        Account* account = accountOf(req, *accounts);
        if (!account) return reply(res, 401, {{"error", "no valid session"}});
        reply(res, 200,
              {{"user",
                {{"id", account->id},
                 {"username", account->username},
                 {"display_name", account->displayName}}}});
    });
    return hub;
}

}  // namespace qv::serve
