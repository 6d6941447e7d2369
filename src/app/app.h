#pragma once
// The one place that wires the platform together: settings, the data folder
// and its preferences, the world with its services, templates and scenes,
// the window, sound and HTTP. The game and the scripted driver both run on it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/app_options.h"
#include "platform/base/clock.h"
#include "platform/base/device_facts.h"
#include "platform/base/message_dispatcher.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/net/http_client.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv {

namespace game {
class GameContext;
}
class AppWindow;
class HostLoop;
class Renderer;

// How this process runs the app (the game: a window on the real clock; the
// driver: offscreen on a simulated clock).
struct AppMode {
    bool offscreen = false;
    bool simulatedAudio = false;
    glm::ivec2 frameSize{0, 0};               // 0: the window's own choice
    std::string startScene = "scenes/Start";  // the game's first scene
    std::filesystem::path contentRoot;        // empty: found next to the executable
    std::shared_ptr<Clock> clock;             // none: the system clock
    std::optional<std::uint64_t> seed;        // none: from the clock
};

class App {
  public:
    // None, with a message naming what failed (a setting, the window), when
    // the app cannot start.
    static std::unique_ptr<App> create(const AppOptions& options, const AppMode& mode,
                                       std::string& error);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    World& world() { return *world_; }
    Settings& settings() { return settings_; }
    Preferences& preferences() { return *preferences_; }
    MessageDispatcher& messages() { return messages_; }
    HttpClient& http() { return *http_; }
    TemplateLibrary& templates() { return *templates_; }
    AppWindow& window() { return *window_; }
    HostLoop& loop() { return *loop_; }
    Renderer& renderer();
    const DeviceFacts& device() const { return device_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& contentRoot() const { return contentRoot_; }
    Clock& clock() { return *clock_; }

    // One frame on the host clock: events, step, draw, present. False once the
    // window was closed or the game asked to end.
    bool frame();
    // The exit code the game asked to end with, if it did.
    std::optional<int> exitCode() const;
    // Leaves the game for a scene of its own (the platform showcase): every
    // object goes, kept ones too, and the scene loads alone. Its error, or
    // empty.
    std::string openScene(const std::string& name);
    // One frame of exactly `seconds` without drawing (the driver's simulated clock).
    void step(double seconds);
    // App leaves (focus lost) and returns; pauses sound and flushes preferences.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

  private:
    App() = default;
    std::string start(const AppOptions& options, const AppMode& mode);
    // Tells the player when progress stops reaching the disk (full, say).
    void reportSaveFault();

    AppMode mode_;
    Settings settings_;
    DeviceFacts device_;
    std::shared_ptr<Clock> clock_;
    std::filesystem::path dataDir_;
    std::filesystem::path contentRoot_;
    std::unique_ptr<Preferences> preferences_;
    MessageDispatcher messages_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::unique_ptr<AppWindow> window_;
    std::unique_ptr<World> world_;
    std::unique_ptr<HostLoop> loop_;
    Random random_;
    std::unique_ptr<game::GameContext> context_;
    bool paused_ = false;
    std::optional<WallTime> saveFaultShown_;  // the last notice, while saving fails
};

}  // namespace qv
