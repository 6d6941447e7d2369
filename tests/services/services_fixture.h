#pragma once
// A whole game for the service tests: the package's settings (with the
// test's overrides), preferences and events.jsonl in a fresh data folder, the
// package's templates and UI root, HTTP, a manual clock on a chosen date and
// the game context over them. restart() ends the game and starts another over
// the same data folder, as the next launch would. Log lines are captured.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../game_parts.h"
#include "core/game_context.h"
#include "data/register_data_components.h"
#include "flow/lower_part_interfaces.h"
#include "platform/anim/anim_components.h"
#include "platform/base/clock.h"
#include "platform/base/device_facts.h"
#include "platform/base/log.h"
#include "platform/base/message_dispatcher.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/canvas/canvas_components.h"
#include "platform/net/http_client.h"
#include "platform/render/register_render_components.h"
#include "platform/scene/template_library.h"
#include "platform/scene/touch_input.h"
#include "platform/scene/world.h"
#include "services/register_services_components.h"
#include "ui/register_ui_components.h"
#include "ui/ui_root.h"

namespace qv::game::test {

// 2025-03-10 12:00 UTC, a Monday (day 69 of the year).
inline WallTime testDate(int year = 2025, int month = 3, int day = 10, int hour = 12) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:00:00", year, month, day, hour);
    return *parseIsoDateTime(text);
}

// One running game.
struct Game : GameParts {
    Game(const std::filesystem::path& data, WallTime date, const std::vector<std::string>& sets) {
        clock.setDate(date);
        const auto errors =
            settings.load(std::filesystem::path(QV_SOURCE_DIR) / "content" / "settings.ini", sets);
        EXPECT_TRUE(errors.empty()) << errors.front();
        preferences = std::make_unique<Preferences>(data);
        templates =
            std::make_unique<TemplateLibrary>(std::filesystem::path(QV_SOURCE_DIR) / "content");
        makeContext(std::filesystem::path(QV_SOURCE_DIR) / "content", data, &http);
        // What the services ask of the parts above them, registered as the game does.
        ProvideLowerPartInterfaces();
    }
    ~Game() { context.reset(); }  // before the HTTP client it uses

    HttpClient http;
};

class ServicesTest : public ::testing::Test {
  protected:
    ServicesTest() {
        registerRenderComponents();
        registerCanvasComponents();
        registerAnimComponents();
        registerUiComponents();
        registerDataComponents();
        registerServicesComponents();
        log::setSink([this](log::Level, std::string_view text) {
            if (std::getenv("QV_TEST_LOG"))
                std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
            lines.emplace_back(text);
        });
        static int serial = 0;
        dataDir =
            std::filesystem::temp_directory_path() /
            ("qv_services_test_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    ~ServicesTest() override {
        game.reset();
        log::setSink({});
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // Starts a game (ending the one that runs) with settings overrides.
    Game& start(WallTime date = testDate(), std::vector<std::string> sets = {}) {
        game.reset();
        sets_ = sets;
        game = std::make_unique<Game>(dataDir, date, sets_);
        return *game;
    }
    // The next launch over the same data folder, on `date`.
    Game& restart(WallTime date) {
        game.reset();
        game = std::make_unique<Game>(dataDir, date, sets_);
        return *game;
    }

    // The package's UI root, made and stepped once.
    UIRoot& makeRoot() {
        auto made = game->templates->instantiate("ui/UIRoot", game->world);
        EXPECT_TRUE(made.ok()) << (made.ok() ? "" : made.error().text());
        frame();
        return *UIRoot::Instance();
    }
    // The service objects of the start scene.
    Object& makeServices() {
        auto made = game->templates->instantiate("services/Services", game->world);
        EXPECT_TRUE(made.ok()) << (made.ok() ? "" : made.error().text());
        return **made;
    }

    void frame(double seconds = 1.0 / 60, std::vector<Touch> touches = {}) {
        game->world.service<TouchInput>().setFrame(std::move(touches));
        game->messages.step();
        game->http.poll();
        game->clock.advance(seconds);
        game->world.step(seconds);
    }
    void frames(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) frame();
    }

    // events.jsonl as written, one object a line.
    std::vector<nlohmann::ordered_json> events() const {
        std::vector<nlohmann::ordered_json> list;
        std::ifstream in(dataDir / "events.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) list.push_back(nlohmann::ordered_json::parse(line));
        return list;
    }
    // The events of that name, of any service.
    std::vector<nlohmann::ordered_json> named(std::string_view name) const {
        std::vector<nlohmann::ordered_json> out;
        for (auto& e : events())
            if (e["event"] == name) out.push_back(e);
        return out;
    }
    std::vector<std::string> eventNames(std::string_view service = "analytics") const {
        std::vector<std::string> out;
        for (auto& e : events())
            if (e["service"] == service) out.push_back(e["event"].get<std::string>());
        return out;
    }
    std::size_t logged(std::string_view text) const {
        std::size_t n = 0;
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }

    std::filesystem::path dataDir;
    std::vector<std::string> lines;
    std::unique_ptr<Game> game;

  private:
    std::vector<std::string> sets_;
};

}  // namespace qv::game::test
