/*
 * Runs the game's network client against a real server on the loopback interface, from device
 * sign-in through the saved token and the name update to the open socket. The fixture owns the
 * server and sets its clock to the game's date, so token expiry can be tested by relaunching at a
 * later date. HTTP answers reach the client while the test polls and steps frames, which is why
 * the checks come after settle or frameUntil. The last test needs neither game nor server and
 * feeds reply texts straight to the port parser.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "dev_server.h"
#include "game_server_routes.h"
#include "game_socket_hub.h"
#include "platform/base/files.h"
#include "platform/base/preferences.h"
#include "platform/net/http_client.h"
#include "services/net/net_manager.h"
#include "services/sdk/game_server_client.h"
#include "services_fixture.h"

namespace qv::game::test {
namespace {

class NetManagerTest : public ServicesTest {
  protected:
    // Tokens live 3600 s by the clock passed in here. The callback reads serverNow when it is
    // called, so a later startClient moves the server's time without restarting the server. Port 0
    // lets the system pick a free port, which startClient then hands to the game.
    explicit NetManagerTest(bool floodSockets = false) {
        // The server reads the same calendar as the game.
        hub = serve::addGameServerRoutes(
            server, {"plomwetrix", 3600, [this] { return serverNow.load(); }, floodSockets});
        EXPECT_TRUE(server.start(0));
    }
    ~NetManagerTest() override { server.stop(); }

    // A game whose scene carries the client, on the loopback server.
    NetManager& startClient(WallTime date = testDate()) {
        // Set before the game launches, so that a saved token is judged by the same date on both
        // sides.
        serverNow =
            std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
        // The first call in a test starts a game; a later one relaunches it at the new date, with
        // the server and its accounts left running.
        if (!game)
            start(date, {"game_server_host=127.0.0.1",
                         "game_server_port=" + std::to_string(server.port())});
        else
            restart(date);
        NetManager& manager = NetManager::Instance();
        settle();
        return manager;
    }
    // Sign-in is a chain in which one answer leads to the next request, so a frame is stepped
    // after each poll before the pending count is read again. It gives up after 300 waits of 10
    // ms, about 3 s.
    void settle() {
        for (int i = 0; i < 300 && game->http.pending() > 0; ++i) {
            game->http.waitAndPoll(std::chrono::milliseconds(10));
            frame();
        }
    }
    // The server's account of a session token.
    nlohmann::json account(const std::string& token) {
        // Asks the server directly, outside the game's own HTTP client. A refused token gives a
        // null JSON value, which tests can check with is_null.
        HttpRequest get = HttpRequest::get(server.url("/v2/account"));
        get.headers.set("Authorization", "Bearer " + token);
        const HttpResponse r = fetchBlocking(std::move(get));
        return r.ok() ? nlohmann::json::parse(r.body)["user"] : nlohmann::json();
    }
    // Steps frames until the condition holds, for at most 5 s of real time.
    bool frameUntil(const std::function<bool()>& holds) {
        for (int i = 0; i < 500 && !holds(); ++i) {
            game->http.waitAndPoll(std::chrono::milliseconds(10));
            frame();
        }
        // Asked once more, since the last frame of the loop may be the one that made it true.
        return holds();
    }
    // Seconds since the epoch. Written by the test and read through the server's clock callback,
    // possibly on another thread, hence atomic.
    std::atomic<std::int64_t> serverNow{0};
    serve::DevServer server;
    std::shared_ptr<const serve::GameSocketHub> hub;
};

// The game server's socket sends lines without pause once it has welcomed us.
class FloodedNetManagerTest : public NetManagerTest {
  protected:
    FloodedNetManagerTest() : NetManagerTest(true) {}
};

// The process's resident memory now (kB), from the kernel's own figures.
std::int64_t residentKb() {
    const auto status = readFileText("/proc/self/status");
    // The value follows the six characters of "VmRSS:"; stoll skips the blanks before the number
    // and stops at the unit. Without such a line the result is 0.
    const std::size_t at = status ? status->find("VmRSS:") : std::string::npos;
    return at == std::string::npos ? 0 : std::stoll(status->substr(at + 6));
}

TEST_F(FloodedNetManagerTest, AFloodOfLinesCostsNoMemoryWhileTheGameIsBusy) {
    NetManager& manager = startClient();
    ASSERT_TRUE(frameUntil([&] { return manager.Socket->IsConnected(); }));
    // A long stretch without a frame (a level loading, say), the flood on.
    const std::int64_t before = residentKb();
    // Sleeping here keeps the test thread from stepping frames, so nothing takes lines off the
    // socket while the server goes on sending.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // Both figures are in kB, so the limit of 64 * 1024 below is 64 MiB: far above the socket's
    // own 1 MiB, to leave room for unrelated growth.
    const std::int64_t grown = residentKb() - before;
    std::printf("resident memory grew by %lld kB while the socket flooded\n",
                static_cast<long long>(grown));
    // The socket keeps at most 1 MiB of lines; without a bound this is gigabytes.
    EXPECT_LT(grown, 64 * 1024);
    frames(30);
    EXPECT_TRUE(manager.Socket->IsConnected()) << "the flood is read on, not refused";
    EXPECT_EQ(hub->openSockets(), 1);
    manager.onQuit();
    // The server notices the close a little later, so its count is polled rather than read once.
    EXPECT_TRUE(frameUntil([&] { return hub->openSockets() == 0; }));
}

TEST_F(NetManagerTest, SignsInKeepsTheTokenPrivateAndSetsTheName) {
    NetManager& manager = startClient();
    ASSERT_TRUE(manager.Session);
    const auto token = manager.SavedToken();
    ASSERT_TRUE(token);
    struct stat info {};
    ASSERT_EQ(::stat(manager.TokenFile().c_str(), &info), 0);
    // Masks off the file type bits; 0600 lets the owner read and write and gives nothing to group
    // or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(account(*token)["display_name"], "Tuq");
    EXPECT_EQ(logged("finish update name"), 1u);
    for (const std::string& line : lines) EXPECT_EQ(line.find(*token), std::string::npos) << line;
    EXPECT_EQ(game->preferences->getString("deviceid").size(), 32u);
}

TEST_F(NetManagerTest, AValidTokenIsReusedAndAnExpiredOneNever) {
    startClient();
    // Copied out as strings, because the relaunches below replace the game they come from.
    const std::string first = *NetManager::Instance().SavedToken();
    const std::string device = game->preferences->getString("deviceid");
    // Writes the device id out before the relaunch, which has to find the same one to reach the
    // same account.
    game->preferences->flush();

    EXPECT_EQ(logged("signed in as"), 1u);
    // The next launch within the hour keeps the session.
    startClient(testDate() + std::chrono::minutes(30));
    // 1800 s into a life of 3600 s. The log is kept across launches, so an unchanged count of 1
    // below means no second sign-in.
    EXPECT_EQ(*NetManager::Instance().SavedToken(), first);
    EXPECT_EQ(logged("signed in as"), 1u);

    // Two hours on the token has run out: the device signs in afresh, as the
    // same account.
    startClient(testDate() + std::chrono::hours(2));
    NetManager& later = NetManager::Instance();
    ASSERT_TRUE(later.Session);
    EXPECT_EQ(logged("signed in as"), 2u);
    EXPECT_EQ(game->preferences->getString("deviceid"), device);
    EXPECT_EQ(account(*later.SavedToken())["id"], "u1");
    EXPECT_TRUE(account(first).is_null());  // the server refuses the old one too
}

TEST_F(NetManagerTest, TheSocketIsAConnectionHeldOpenUntilQuit) {
    NetManager& manager = startClient();
    ASSERT_TRUE(frameUntil([&] { return manager.Socket->IsConnected(); }));
    EXPECT_EQ(hub->openSockets(), 1);
    EXPECT_EQ(logged("socket connected"), 1u);
    frames(1);  // held open, not a single exchange
    EXPECT_EQ(hub->openSockets(), 1);
    manager.onQuit();
    EXPECT_TRUE(frameUntil([&] { return hub->openSockets() == 0; }));
    EXPECT_FALSE(manager.Socket->IsConnected());
    // The token is still saved after onQuit: quitting closes the socket but does not sign the
    // device out.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(*manager.SavedToken()), std::string::npos) << line;
}

TEST_F(NetManagerTest, AWrongKeyEndsTheChainWithNothingSaved) {
    // Started directly, because startClient has no parameter for another key.
    start(testDate(), {"game_server_host=127.0.0.1", "game_server_key=wrong",
                       "game_server_port=" + std::to_string(server.port())});
    NetManager& manager = NetManager::Instance();
    settle();
    EXPECT_FALSE(manager.Session);
    EXPECT_FALSE(manager.SavedToken());
    // The name update comes after sign-in in the chain, so a refused sign-in must keep it from
    // running.
    EXPECT_EQ(logged("finish update name"), 0u);
    EXPECT_EQ(logged("sign-in failed"), 1u);
}

TEST_F(ServicesTest, WithoutAHostTheClientStaysIdle) {
    start();
    NetManager& manager = NetManager::Instance();
    EXPECT_EQ(manager.serverKey, "plomwetrix");
    EXPECT_EQ(manager.serverTheme, "http");
    EXPECT_EQ(manager.serverPort, 7351);
    EXPECT_EQ(game->http.pending(), 0u);
    EXPECT_EQ(&NetManager::Instance(), &manager);
}

TEST(GameServerReplies, OnlyATcpPortIsTakenFromTheSocketReply) {
    // Covers both ends of the valid range (1 and 65535) and their outer neighbours, then numbers
    // too wide for an int, a fraction, a string, JSON that is not an object, and text that is not
    // whole JSON.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {R"({"port": 7351})", 7351},
        {R"({"port": 1, "extra": true})", 1},
        {R"({"port": 65535})", 65535},
        {R"({"port": 0})", std::nullopt},
        {R"({"port": -7351})", std::nullopt},
        {R"({"port": 65536})", std::nullopt},
        {R"({"port": 4294974647})", std::nullopt},  // 2^32 + 7351 must not wrap to 7351
        {R"({"port": 18446744073709551615})", std::nullopt},
        {R"({"port": 7351.5})", std::nullopt},
        {R"({"port": "7351"})", std::nullopt},
        {R"([7351])", std::nullopt},
        {R"({"port": 73)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [body, port] : cases) EXPECT_EQ(ParseSocketPort(body), port) << body;
}

}  // namespace
}  // namespace qv::game::test
