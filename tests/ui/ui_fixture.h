#pragma once
// A whole game with the UI root of the package: a world, preferences in a
// fresh data folder, the package's templates (plus test ones given as text)
// and the game context over them. Log lines are captured.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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
#include "platform/base/settings.h"
#include "platform/canvas/canvas_components.h"
#include "platform/net/http_client.h"
#include "platform/render/register_render_components.h"
#include "platform/scene/template_library.h"
#include "platform/scene/touch_input.h"
#include "platform/scene/world.h"
#include "ui/register_ui_components.h"
#include "ui/ui_root.h"

namespace qv::game::test {

class UiGame : public ::testing::Test, public GameParts {
  protected:
    UiGame() {
        registerRenderComponents();
        registerCanvasComponents();
        registerAnimComponents();
        registerUiComponents();
        registerDataComponents();  // localized texts in the package templates
        log::setSink([this](log::Level, std::string_view text) {
            if (std::getenv("QV_TEST_LOG"))
                std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
            lines.emplace_back(text);
        });
        dataDir = std::filesystem::temp_directory_path() /
                  ("qv_ui_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        preferences = std::make_unique<Preferences>(dataDir);
        templates =
            std::make_unique<TemplateLibrary>(std::filesystem::path(QV_SOURCE_DIR) / "content");
        // A real client, as in the game: the resource kit keeps a reference
        // to it from the first sound played.
        makeContext(std::filesystem::path(QV_SOURCE_DIR) / "content", dataDir, &http);
        // What the UI asks of the parts above it, registered as the game does.
        ProvideLowerPartInterfaces();
    }
    ~UiGame() override {
        context.reset();
        log::setSink({});
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // The package's UI root, made and stepped once.
    UIRoot& makeRoot(bool commonItems = true) {
        auto made = templates->instantiate("ui/UIRoot", world);
        EXPECT_TRUE(made.ok()) << (made.ok() ? "" : made.error().text());
        frame();
        UIRoot* root = UIRoot::Instance();
        if (commonItems) root->CreateCommonComponent();
        return *root;
    }
    // A window template "ui/<name>": a full-screen object with children.
    void addWindowTemplate(const std::string& name, const std::string& children = "") {
        templates->addSource("ui/" + name, "<template><object name=\"" + name +
                                               "\"><RectTransform stretch=\"true\"/>" + children +
                                               "</object></template>");
    }
    void frame(double seconds = 1.0 / 60, std::vector<Touch> touches = {}) {
        world.service<TouchInput>().setFrame(std::move(touches));
        messages.step();
        clock.advance(seconds);
        world.step(seconds);
    }
    void frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) frame();
    }
    // A tap at a screen point in reference pixels (origin bottom-left).
    void tapAt(glm::vec2 at) {
        Touch t;
        t.id = 1;
        t.position = at;
        t.phase = TouchPhase::Began;
        frame(1.0 / 60, {t});
        t.phase = TouchPhase::Ended;
        frame(1.0 / 60, {t});
        frame();
    }
    std::size_t logged(std::string_view text) const {
        std::size_t n = 0;
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }
    // Lines of events.jsonl recording an event of that name (a page timing
    // names its page as a parameter and does not count).
    std::size_t events(std::string_view name) const {
        std::ifstream in(dataDir / "events.jsonl");
        const std::string field = "\"event\":\"" + std::string(name) + "\"";
        std::size_t n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(field) != std::string::npos;
        return n;
    }

    static int serial() {
        static int n = 0;
        return ++n;
    }

    std::vector<std::string> lines;
    std::filesystem::path dataDir;
    HttpClient http;
};

}  // namespace qv::game::test
