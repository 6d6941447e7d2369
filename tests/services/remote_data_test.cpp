/*
 * Runs RemoteData inside a whole game and checks what its static getters return after values come
 * from the built-in defaults, the mirror in preferences, a JSON file, a local HTTP server or a
 * scripted cloud service. A test first calls start(), then seeds its source, then calls remote(),
 * which adds the component to the running game's world. A fetch is asked for separately and needs
 * frames to complete, because each frame delivers messages, polls HTTP and steps the world.
 * Fetched values are written back to preferences under the prefix Brox_, and a later launch over
 * the same data folder can read some of them again.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <thread>

#include "platform/base/preferences.h"
#include "services/remote_data.h"
#include "services/sdk/local_cloud_suite.h"
#include "services/sdk/service_backends.h"
#include "services_fixture.h"

namespace qv::game::test {
namespace {

using Key = RemoteData::Key;

class RemoteDataTest : public ServicesTest {
  protected:
    // Needs a running game, so start() comes first. Preferences that the component should pick up
    // must be set before this call, since the frame it runs is where tests expect the start-up
    // values to be in place.
    RemoteData& remote() {
        Object& o = game->world.create("Remote");
        RemoteData& r = o.addComponent<RemoteData>();
        frame();
        return r;
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a later fetch opens it.
    void writeConfig(const std::string& name, const std::string& text) {
        std::ofstream(dataDir / name) << text;
    }
    // Runs a fetch and the frames it needs.
    void fetch(RemoteData& r) {
        r.LoadRemoteConfig();
        // Ten frames leave room for the repeated fetches of a service without a key list, as well
        // as for a single file read.
        for (int i = 0; i < 10; ++i) frame();
    }
};

// Counts fetches; its key list is whatever the test says.
class ScriptedRemoteConfig final : public RemoteConfigService {
  public:
    // An empty optional means that the service gives no list at all, which differs from a list
    // with no names; the bounded refetch test covers both.
    std::optional<std::vector<std::string>> names;
    int fetches = 0;

    // The task comes back already completed, so the count rises once per request and no waiting
    // enters the test.
    std::shared_ptr<RemoteFetchTask> fetchAsync(double) override {
        ++fetches;
        auto task = std::make_shared<RemoteFetchTask>();
        task->finish(RemoteFetchTask::State::Completed);
        return task;
    }
    bool activate() override { return true; }
    std::optional<std::vector<std::string>> keys() const override { return names; }
    std::optional<std::string> getString(std::string_view) const override { return "x"; }
    std::optional<double> getDouble(std::string_view) const override { return 1.0; }
    // Differs from the default 1 of switcher_main, so a 7 read through RemoteData proves that the
    // value was merged.
    std::optional<std::int64_t> getLong(std::string_view) const override { return 7; }
    RemoteConfigInfo info() const override {
        RemoteConfigInfo info;
        info.lastFetchStatus = RemoteFetchStatus::Success;
        return info;
    }
};

// Replaces the remote configuration alone and hands analytics, sign-in and storage to a local
// suite. The config member is public so that a test can set the key list and read the fetch count.
class ScriptedCloudSuite final : public CloudSuiteSdk {
  public:
    ScriptedRemoteConfig config;
    LocalCloudSuite local;
    RemoteConfigService& remoteConfig() override { return config; }
    CloudAnalytics& analytics() override { return local.analytics(); }
    CloudAuth* defaultAuth() override { return local.defaultAuth(); }
    CloudStorage* defaultStorage() override { return local.defaultStorage(); }
    std::string advertisingId() override { return {}; }
    std::string deviceId() override { return "d"; }
};

TEST_F(RemoteDataTest, AFreshInstallReadsEveryBuiltInDefault) {
    start();
    remote();
    // std::get<int> throws if a default holds another type, so the loop checks the type of these
    // nine keys along with their values.
    for (Key key : {Key::Ad_Show_PlayTime, Key::Ad_Show_PlayCount, Key::Ad_Show_SwitchTab,
                    Key::Ad_Show_BackMain, Key::Ad_Show_FirstAdiCount, Key::Xmas_Triple_Snowflake,
                    Key::extra_revive, Key::switcher_main, Key::switcher_settlement})
        EXPECT_EQ(RemoteData::GetInt(key), std::get<int>(RemoteData::defaultValue(key)));
    // The loop above compares the getter with the default table itself; these literals pin the
    // values in that table.
    EXPECT_EQ(RemoteData::GetInt(Key::Ad_Show_PlayTime), 90);
    EXPECT_EQ(RemoteData::GetString(Key::Xmas_Over_Time), "2020_1_4_0_0_0");
    EXPECT_EQ(RemoteData::GetString(Key::Revive_Text), "revive_last_checkpoint");
    EXPECT_EQ(RemoteData::GetString(Key::freetrial_test), "free_trial");
    EXPECT_EQ(RemoteData::GetString(Key::game_banner), "");
    EXPECT_EQ(RemoteData::GetString(Key::switcher_main), std::nullopt);  // an int key
    // A text key asked for a float pair gives two zeros, whereas GetString on an int key gives an
    // empty optional.
    EXPECT_EQ(RemoteData::GetFloatArray(Key::Xmas_Over_Time), (std::array<float, 2>{0, 0}));
}

TEST_F(RemoteDataTest, OnlyTheThreeBannerKeysComeBackFromTheMirror) {
    start();
    // Each seeded value differs from its default, so a read shows whether it came from the mirror.
    // They are stored before remote() because the component takes them at start-up.
    game->preferences->setInt("Brox_switcher_main", 0);
    game->preferences->setString("Brox_game_banner", "[{\"app\":\"x\"}]");
    game->preferences->setInt("Brox_extra_revive", 0);
    remote();
    EXPECT_EQ(RemoteData::GetInt(Key::switcher_main), 0);
    EXPECT_EQ(RemoteData::GetInt(Key::switcher_settlement), 1);
    EXPECT_EQ(RemoteData::GetString(Key::game_banner), "[{\"app\":\"x\"}]");
    EXPECT_EQ(RemoteData::GetInt(Key::extra_revive), 1);  // written by fetches, never read back
}

TEST_F(RemoteDataTest, AFetchedFileMergesKnownNamesByTypeAndMirrorsEveryKey) {
    writeConfig("remote.json", R"({
        "switcher_main": 0,
        "Switcher_Main": 5,
        "extra_revive": 4294967298,
        "Xmas_Over_Time": "2025_12_31_0_0_0",
        "Revive_Text": 12,
        "Ad_Show_PlayCount": "3",
        "Ad_Show_PlayTime": "soon",
        "unknown_key": 1
    })");
    // The setting holds a bare file name, which is looked up in the data folder where
    // writeConfig() put it.
    start(testDate(), {"remote_config_file=remote.json"});
    RemoteData& r = remote();
    fetch(r);
    EXPECT_TRUE(RemoteData::loaded());
    EXPECT_EQ(RemoteData::GetInt(Key::switcher_main), 0);
    // 4294967298 is 2^32 + 2, so dropping the upper half leaves 2.
    EXPECT_EQ(RemoteData::GetInt(Key::extra_revive), 2);  // the low 32 bits
    EXPECT_EQ(RemoteData::GetString(Key::Xmas_Over_Time), "2025_12_31_0_0_0");
    // Conversion goes by the type of the key, both ways: the number 12 becomes the text 12 here,
    // and the text 3 becomes the number 3 below.
    EXPECT_EQ(RemoteData::GetString(Key::Revive_Text), "12");
    EXPECT_EQ(RemoteData::GetInt(Key::Ad_Show_PlayCount), 3);
    EXPECT_EQ(RemoteData::GetInt(Key::Ad_Show_PlayTime), 90);  // unreadable: kept
    // Eight names are in the file. The wrongly cased one, the unknown one and the unreadable
    // number are rejected, which leaves five.
    EXPECT_EQ(RemoteData::num(), 5);
    for (const char* name : {"Switcher_Main", "Ad_Show_PlayTime", "unknown_key"})
        EXPECT_EQ(logged(std::string("(RemoteData)Invalid key: ") + name), 1u) << name;
    // The mirror holds all thirteen, typed as their keys.
    Preferences& prefs = *game->preferences;
    for (Key key : RemoteData::allKeys())
        EXPECT_TRUE(prefs.hasKey("Brox_" + std::string(RemoteData::keyName(key))));
    // The fallback -1 tells a missing entry from a stored 0.
    EXPECT_EQ(prefs.getInt("Brox_switcher_main", -1), 0);
    EXPECT_EQ(prefs.getInt("Brox_Ad_Show_PlayTime", -1), 90);

    // The next launch takes switcher_main back, and nothing else of the fetch.
    restart(testDate(2025, 3, 11));
    // restart() keeps the remote_config_file override, but fetch() is not called, so these values
    // come from the mirror and the defaults.
    remote();
    EXPECT_EQ(RemoteData::GetInt(Key::switcher_main), 0);
    EXPECT_EQ(RemoteData::GetInt(Key::extra_revive), 1);
}

TEST_F(RemoteDataTest, AnUnreadableSourceIsNamedAndLeavesEveryValue) {
    const struct {
        const char* file;
        const char* text;  // none: the file is missing
        const char* says;
    } cases[] = {
        {"broken.json", "{\"switcher_main\": 0", "broken.json: not valid JSON"},
        {"list.json", "[1, 2]", "list.json: expected one JSON object of values"},
        {"missing.json", nullptr, "missing.json: cannot read the remote configuration file"},
    };
    for (const auto& c : cases) {
        if (c.text) writeConfig(c.file, c.text);
        // The captured log lines pile up over the cases, yet each message carries its own file
        // name, so each count stays at 1.
        start(testDate(), {std::string("remote_config_file=") + c.file});
        RemoteData& r = remote();
        fetch(r);
        EXPECT_EQ(logged(c.says), 1u) << c.file;
        // The broken file sets switcher_main to 0 before its error, so a 1 here shows that nothing
        // was applied from the readable part.
        EXPECT_EQ(RemoteData::GetInt(Key::switcher_main), 1) << c.file;
    }
}

// A service that lists no keys, or lists an unknown name first, must not be
// asked again and again.
TEST_F(RemoteDataTest, AMissingKeyListOrAnUnknownNameRefetchesABoundedNumberOfTimes) {
    // Counts are for one reload. With no usable list the first fetch is followed by kMaxRefetches
    // more; an unknown name is skipped and the known one after it still merges, without another
    // fetch.
    const struct {
        std::optional<std::vector<std::string>> names;
        int fetches;
        int merged;
    } cases[] = {
        {std::nullopt, 1 + RemoteData::kMaxRefetches, 0},
        {std::vector<std::string>{}, 1 + RemoteData::kMaxRefetches, 0},
        {std::vector<std::string>{"No_Such_Key", "switcher_main"}, 1, 1},
    };
    for (const auto& c : cases) {
        start();
        auto suite = std::make_unique<ScriptedCloudSuite>();
        suite->config.names = c.names;
        // Ownership moves to ServiceBackends, so this plain pointer is kept for reading the count
        // and is valid as long as the suite stays installed there.
        ScriptedCloudSuite* scripted = suite.get();
        ServiceBackends::Instance().setCloudSuite(std::move(suite));
        RemoteData& r = remote();
        fetch(r);
        fetch(r);  // every reload starts with the same bound
        EXPECT_EQ(scripted->config.fetches, 2 * c.fetches);
        // num() adds up over reloads: merging switcher_main twice counts 2, although it is the
        // same key.
        EXPECT_EQ(RemoteData::num(), 2 * c.merged);
        if (c.merged) {
            EXPECT_EQ(RemoteData::GetInt(Key::switcher_main), 7);
        }
    }
}

TEST_F(RemoteDataTest, ValuesCanComeFromAnAddress) {
    httplib::Server server;
    server.set_keep_alive_max_count(1);  // no idle connection to wait out at the stop
    server.Get("/config", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"switcher_settlement": 0, "game_banner": "[]"})", "application/json");
    });
    // The system picks a free port, and binding before the thread starts makes the number known
    // when the setting is built.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    start(testDate(), {"remote_config_url=http://127.0.0.1:" + std::to_string(port) + "/config"});
    RemoteData& r = remote();
    r.LoadRemoteConfig();
    // A real response takes real time, so the fixed ten frames of fetch() could run out first.
    // This loop waits in steps of 10 ms, about 5 s at most, and ends once the values are loaded.
    for (int i = 0; i < 500 && !RemoteData::loaded(); ++i) {
        game->http.waitAndPoll(std::chrono::milliseconds(10));
        frame();
    }
    frame();
    // listen_after_bind() returns after stop(), so joining first would hang. The join also
    // precedes the checks, because the thread uses the server by reference.
    server.stop();
    serving.join();
    EXPECT_EQ(RemoteData::GetInt(Key::switcher_settlement), 0);
    EXPECT_EQ(RemoteData::GetString(Key::game_banner), "[]");
    EXPECT_EQ(game->preferences->getInt("Brox_switcher_settlement", -1), 0);
}

}  // namespace
}  // namespace qv::game::test
