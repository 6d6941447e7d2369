#pragma once
// A whole game for the sound, asset and theme tests: a package folder of the
// test's own making, a data folder, a world whose sound runs on simulated
// time (and keeps what it mixes), preferences, templates and the context over
// them. Each frame advances the sound, steps the resource kit when it is in
// use, then the world, as the app does.

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../core/game_fixture.h"
#include "../platform/audio/wav_writer.h"
#include "core/game_context.h"
#include "platform/audio/audio_system.h"
#include "platform/base/clock.h"
#include "platform/base/device_facts.h"
#include "platform/base/message_dispatcher.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/net/http_client.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"
#include "resources/resmgr_native.h"

namespace qv::game::test {

namespace fs = std::filesystem;

// A folder that goes with the test.
class TempDir {
  public:
    TempDir() {
        static std::atomic<int> serial{0};
        path_ = fs::temp_directory_path() /
                ("qv-sound-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Mono clips at 48 kHz.
inline std::vector<float> constantSamples(float value, double seconds) {
    return std::vector<float>(static_cast<std::size_t>(std::llround(seconds * 48000)), value);
}

struct SoundGame {
    // Sound systems made from here on are simulated.
    struct Simulated {
        Simulated() { AudioSystem::setSimulatedByDefault(true); }
    };

    Simulated simulated;
    LogCapture log;
    TempDir root;
    fs::path package = root.path() / "package";
    fs::path data = root.path() / "data";
    World world;
    AudioSystem& audio = world.service<AudioSystem>();
    MessageDispatcher messages;
    ManualClock clock;
    Settings settings;
    Random random{7};
    DeviceFacts device;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<TemplateLibrary> templates;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<GameContext> context;

    SoundGame() {
        fs::create_directories(package);
        fs::create_directories(data);
        settings.loadText(
            "resource_url =\nvideo_api_url =\nvideo_api_key =\nmusic_dir =\n"
            "debug_keys = false\n",
            "test.ini");
        preferences = std::make_unique<Preferences>(data);
        templates = std::make_unique<TemplateLibrary>(package);
        http = std::make_unique<HttpClient>();
        audio.setCapture(true);
        GameServices services;
        services.world = &world;
        services.preferences = preferences.get();
        services.settings = &settings;
        services.templates = templates.get();
        services.messages = &messages;
        services.http = http.get();
        services.clock = &clock;
        services.random = &random;
        services.device = &device;
        services.contentRoot = package;
        services.dataDir = data;
        context = std::make_unique<GameContext>(std::move(services));
    }
    ~SoundGame() {
        // The world's components may still reach game singletons as they go.
        world.broadcastQuit();
    }

    // A file of the package, its folders made.
    void file(const std::string& relative, const std::string& text) {
        const fs::path at = package / relative;
        fs::create_directories(at.parent_path());
        std::ofstream(at, std::ios::binary) << text;
    }
    void wav(const std::string& relative, const std::vector<float>& samples) {
        const fs::path at = package / relative;
        fs::create_directories(at.parent_path());
        qv::test::writeWav(at.string(), 48000, 1, samples);
    }

    void frame(double seconds = 0.05) {
        messages.step();
        clock.advance(seconds);
        http->poll();
        audio.advance(seconds);
        if (auto* kit = context->findSingleton<Resvane::ResmgrNative>()) kit->Update();
        world.step(seconds);
    }
    void frames(int count, double seconds = 0.05) {
        for (int i = 0; i < count; ++i) frame(seconds);
    }

    // Peak of the left channel of what was mixed since the last call.
    float peak() {
        const std::vector<float> all = audio.takeCapture();
        float p = 0;
        for (std::size_t i = 0; i < all.size(); i += 2) p = std::max(p, std::fabs(all[i]));
        return p;
    }
};

}  // namespace qv::game::test
