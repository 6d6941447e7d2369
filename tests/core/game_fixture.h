#pragma once
// A whole game for a test: a world, a message bus, a manual clock, settings
// and a data folder, with the GameContext over them. The context goes first
// when the fixture is torn down, then the world. Log lines are captured.

#include <memory>
#include <string>
#include <vector>

#include "core/game_context.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/message_dispatcher.h"
#include "platform/base/settings.h"
#include "platform/scene/world.h"

namespace qv::game::test {

struct LogLine {
    log::Level level;
    std::string text;
};

// Captures the platform log while it lives.
class LogCapture {
  public:
    LogCapture() {
        log::setSink([this](log::Level level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { log::setSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::size_t count(std::string_view text) const {
        std::size_t n = 0;
        for (const LogLine& line : lines) n += line.text == text;
        return n;
    }
    std::size_t countStartingWith(std::string_view prefix) const {
        std::size_t n = 0;
        for (const LogLine& line : lines) n += line.text.starts_with(prefix);
        return n;
    }
    std::size_t countContaining(std::string_view part) const {
        std::size_t n = 0;
        for (const LogLine& line : lines) n += line.text.find(part) != std::string::npos;
        return n;
    }

    std::vector<LogLine> lines;
};

struct Game {
    explicit Game(WallTime date = WallTime{}) : clock(0, date) {
        settings.loadText(
            "resource_url =\nvideo_api_url =\nvideo_api_key = k-123\nmusic_dir =\ndebug_keys = "
            "false\n",
            "test.ini");
        GameServices services;
        services.world = &world;
        services.messages = &messages;
        services.clock = &clock;
        services.settings = &settings;
        services.contentRoot = "/pkg";
        services.dataDir = "/data";
        context = std::make_unique<GameContext>(std::move(services));
    }
    // One frame of `seconds`, with the bus stepped first as the app does.
    void frame(double seconds = 0.1) {
        messages.step();
        clock.advance(seconds);
        world.step(seconds);
    }
    void frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) frame(seconds);
    }

    LogCapture log;
    World world;
    MessageDispatcher messages;
    ManualClock clock;
    Settings settings;
    std::unique_ptr<GameContext> context;
};

}  // namespace qv::game::test
