#pragma once
// The pieces a test's game is made of and the context over them: a world, a
// message bus, a manual clock, settings, device facts and a seeded random.
// Fixtures make preferences and templates (and an HTTP client) where they need
// them, then call makeContext. The context goes first, then the pieces.

#include <filesystem>
#include <memory>

#include "core/game_context.h"
#include "platform/base/clock.h"
#include "platform/base/device_facts.h"
#include "platform/base/message_dispatcher.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv::game::test {

struct GameParts {
    GameParts() = default;
    GameParts(const GameParts&) = delete;
    GameParts& operator=(const GameParts&) = delete;
    ~GameParts() { context.reset(); }

    // The context over the pieces as they stand now; `http` may be none.
    void makeContext(const std::filesystem::path& contentRoot, const std::filesystem::path& dataDir,
                     HttpClient* http = nullptr) {
        GameServices services;
        services.world = &world;
        services.messages = &messages;
        services.clock = &clock;
        services.device = &device;
        services.settings = &settings;
        services.preferences = preferences.get();
        services.templates = templates.get();
        services.http = http;
        services.random = &random;
        services.contentRoot = contentRoot;
        services.dataDir = dataDir;
        context = std::make_unique<GameContext>(std::move(services));
    }

    World world;
    MessageDispatcher messages;
    ManualClock clock;
    Settings settings;
    DeviceFacts device;
    Random random{7};
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<TemplateLibrary> templates;
    std::unique_ptr<GameContext> context;
};

}  // namespace qv::game::test
