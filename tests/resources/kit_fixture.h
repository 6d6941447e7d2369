#pragma once
// A whole game around the resource kit: a package folder with streaming
// assets of the test's making, a data folder with the download cache, a
// world, a real HTTP client and the context over them. Each frame polls the
// HTTP client (waiting briefly for news while requests run), steps the world
// (its timers) and then the kit, as the app does.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>

#include "../core/game_fixture.h"
#include "core/game_context.h"
#include "platform/base/clock.h"
#include "platform/base/device_facts.h"
#include "platform/base/files.h"
#include "platform/base/message_dispatcher.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/net/http_client.h"
#include "platform/scene/world.h"
#include "resources/res_hash.h"
#include "resources/resmgr_native.h"
#include "resources/version_folder_writer.h"

namespace qv::game::test {

namespace fs = std::filesystem;

// A folder that goes with the test.
class ScratchDir {
  public:
    ScratchDir() {
        static std::atomic<int> serial{0};
        path_ = fs::temp_directory_path() /
                ("qv-kit-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

struct KitGame {
    ScratchDir root;
    fs::path package = root.path() / "package";
    fs::path streaming = package / "StreamingAssets";
    fs::path data = root.path() / "data";
    fs::path cache = data / "vercache";
    fs::path remote = root.path() / "remote";  // the served storage folder
    LogCapture log;
    World world;
    MessageDispatcher messages;
    ManualClock clock;
    Settings settings;
    Random random{7};
    DeviceFacts device;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<GameContext> context;

    KitGame() {
        fs::create_directories(streaming);
        fs::create_directories(data);
        fs::create_directories(remote);
        device.language = "German";
        preferences = std::make_unique<Preferences>(data);
        http = std::make_unique<HttpClient>();
        GameServices services;
        services.preferences = preferences.get();
        services.world = &world;
        services.settings = &settings;
        services.messages = &messages;
        services.http = http.get();
        services.device = &device;
        services.clock = &clock;
        services.random = &random;
        services.contentRoot = package;
        services.dataDir = data;
        context = std::make_unique<GameContext>(std::move(services));
    }
    ~KitGame() {
        context.reset();
        // The log tells what the kit did, when a test did not go as it should.
        if (::testing::Test::HasFailure())
            for (const auto& line : log.lines)
                std::fprintf(stderr, "  log: %s\n", line.text.c_str());
    }

    Resvane::ResmgrNative& kit() { return Resvane::ResmgrNative::Instance(); }

    static void write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string read(const fs::path& file) { return readFileText(file).value_or("<none>"); }

    // Version lists of a folder of groups, at a version.
    static void lists(const fs::path& folder, std::int32_t version) {
        Resvane::VersionFolderOptions options;
        options.groups = {"game-141", "music"};
        options.version = version;
        const auto result = Resvane::writeVersionFolder(folder, options);
        if (!result.error.empty()) throw std::runtime_error(result.error);
    }

    void frame(float seconds = 1.0f / 60) {
        if (kit().runnerCount() > 0 || http->pending() > 0)
            http->waitAndPoll(std::chrono::milliseconds(20));
        else
            http->poll();
        clock.advance(seconds);
        world.step(seconds);
        kit().Update();
    }
    void frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) frame(seconds);
    }
    // Frames until done() holds; false when it never did within maxFrames.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 600,
                  float seconds = 1.0f / 60) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            frame(seconds);
        }
        return done();
    }
    // Runs until nothing is queued or running.
    bool settle(int maxFrames = 600) {
        bool idle = false;
        kit().WaitForTaskFinish([&] { idle = true; });
        return runUntil([&] { return idle; }, maxFrames);
    }

    // BeginInit and frames until its first answer; the answers collected.
    std::vector<Resvane::ResError> begin(const std::string& url, bool checkRemote = true) {
        auto answers = std::make_shared<std::vector<Resvane::ResError>>();
        answers_ = answers;
        kit().BeginInit(
            url, [answers](const Resvane::ResError& e) { answers->push_back(e); },
            {"game-141", "music"}, 5, checkRemote);
        runUntil([&] { return !answers->empty(); });
        return *answers;
    }
    std::vector<Resvane::ResError> answers() const {
        return answers_ ? *answers_ : std::vector<Resvane::ResError>{};
    }

    // Downloads every marked file of a group, to the end.
    std::vector<Resvane::ResError> downloadMarked(const std::string& group = "game-141") {
        std::vector<Resvane::ResError> results;
        for (const auto& entry : kit().GetNeedDownloadRes({group}))
            entry->Download(
                [&](Resvane::ResInfo&, const Resvane::ResError& e) { results.push_back(e); }, {},
                true);
        settle();
        return results;
    }

    // The analytics events written so far: names, in order.
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& event : events()) names.push_back(event["event"].get<std::string>());
        return names;
    }
    std::vector<nlohmann::json> events() const {
        std::vector<nlohmann::json> list;
        std::ifstream in(data / "events.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) list.push_back(nlohmann::json::parse(line));
        return list;
    }

  private:
    std::shared_ptr<std::vector<Resvane::ResError>> answers_;
};

}  // namespace qv::game::test
