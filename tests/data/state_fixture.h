#pragma once
// A game for the saved-state tests: real Preferences in a fresh data folder,
// a package folder the test fills with files, a manual clock on a chosen UTC
// date (the tests run with TZ=UTC, so local dates are UTC dates), a seeded
// random source, hand-made device facts and an empty template library. Log lines are captured.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../platform/base/temp_dir.h"
#include "core/game_context.h"
#include "platform/base/clock.h"
#include "platform/base/device_facts.h"
#include "platform/base/log.h"
#include "platform/base/message_dispatcher.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv::game::test {

// A UTC date and time.
inline WallTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    using namespace std::chrono;
    return WallTime{
        sys_days{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}} +
        hours{h} + minutes{mi} + seconds{s}};
}

class StateGame {
  public:
    explicit StateGame(WallTime date = utc(2024, 3, 10, 12, 34, 56), std::uint64_t seed = 7)
        : clock(0, date), random(seed) {
        std::filesystem::create_directories(package());
        std::filesystem::create_directories(data());
        log::setSink([this](log::Level level, std::string_view text) {
            logLines.push_back({level, std::string(text)});
        });
        open();
    }
    ~StateGame() {
        close();
        log::setSink({});
    }
    StateGame(const StateGame&) = delete;
    StateGame& operator=(const StateGame&) = delete;

    std::filesystem::path package() const { return dir / "package"; }
    std::filesystem::path data() const { return dir / "data"; }

    // Writes a package file (relative to the package folder).
    void writePackage(const std::string& relative, std::string_view text) const {
        const auto file = package() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Ends the game and starts it again over the same folders: a restart.
    void restart() {
        close();
        open();
    }

    // Lines of the analytics log, as written.
    std::vector<std::string> events() const {
        std::vector<std::string> lines;
        std::ifstream in(data() / "events.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::size_t eventCount(std::string_view name) const {
        std::size_t n = 0;
        const std::string needle = "\"event\":\"" + std::string(name) + "\"";
        for (const std::string& line : events()) n += line.find(needle) != std::string::npos;
        return n;
    }
    std::size_t logCount(log::Level level, std::string_view part) const {
        std::size_t n = 0;
        for (const auto& line : logLines)
            n += line.level == level && line.text.find(part) != std::string::npos;
        return n;
    }

    Preferences& prefs() { return *preferences; }

    struct LogLine {
        log::Level level;
        std::string text;
    };

    qv::test::TempDir dir;
    ManualClock clock;
    Random random;
    DeviceFacts device;
    MessageDispatcher messages;
    Settings settings;
    std::vector<LogLine> logLines;
    std::unique_ptr<World> world;
    std::unique_ptr<TemplateLibrary> templates;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<GameContext> context;

  private:
    void open() {
        preferences = std::make_unique<Preferences>(data());
        world = std::make_unique<World>();
        templates = std::make_unique<TemplateLibrary>(package());
        GameServices services;
        services.world = world.get();
        services.templates = templates.get();
        services.preferences = preferences.get();
        services.settings = &settings;
        services.messages = &messages;
        services.device = &device;
        services.clock = &clock;
        services.random = &random;
        services.contentRoot = package();
        services.dataDir = data();
        context = std::make_unique<GameContext>(std::move(services));
    }
    void close() {
        world.reset();  // components may still use the game as they go
        context.reset();
        templates.reset();
        if (preferences) preferences->flush();
        preferences.reset();
    }
};

}  // namespace qv::game::test
