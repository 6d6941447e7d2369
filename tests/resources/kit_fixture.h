#pragma once
// A whole game around the resource kit: the package folder holds streaming
// assets of the test's making, the data folder the download cache, and a
// folder beside them is the remote storage that a test serves. Each frame
// polls the HTTP client (waiting briefly for news while requests run), steps
// the world (its timers) and then the kit, as the app does.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>

#include "package_game.h"
#include "resources/res_hash.h"
#include "resources/resmgr_native.h"
#include "resources/version_folder_writer.h"
#include "services/analytics/provide_analytics.h"

namespace qv::game::test {

struct KitGame : PackageGame {
    fs::path streaming = package / "StreamingAssets";
    fs::path cache = data / "vercache";
    fs::path remote = root.path() / "remote";  // the served storage folder

    KitGame() {
        fs::create_directories(streaming);
        fs::create_directories(remote);
        device.language = "German";
        makeContext();
        ProvideGameAnalytics();  // the kit reports through them, as in the game
    }
    ~KitGame() {
        context.reset();
        // The log tells what the kit did, when a test did not go as it should.
        if (::testing::Test::HasFailure())
            for (const auto& line : log.lines)
                std::fprintf(stderr, "  log: %s\n", line.text.c_str());
    }

    Resvane::ResmgrNative& kit() { return Resvane::ResmgrNative::Instance(); }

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
