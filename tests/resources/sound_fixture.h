#pragma once
// A whole game for the sound, asset and theme tests: the resource tests'
// common ground, with a world whose sound runs on simulated time (and keeps
// what it mixes) and templates rooted at the package folder. Each frame
// advances the sound, steps the resource kit when it is in use, then the
// world, as the app does.

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../platform/audio/wav_writer.h"
#include "package_game.h"
#include "platform/audio/audio_system.h"
#include "resources/resmgr_native.h"

namespace qv::game::test {

// Sound systems made from here on are simulated.
struct SimulatedSound {
    SimulatedSound() { AudioSystem::setSimulatedByDefault(true); }
};

// Mono clips at 48 kHz.
inline std::vector<float> constantSamples(float value, double seconds) {
    return std::vector<float>(static_cast<std::size_t>(std::llround(seconds * 48000)), value);
}

// The simulated sound comes first, so that the world's sound is made simulated.
struct SoundGame : SimulatedSound, PackageGame {
    AudioSystem& audio = world.service<AudioSystem>();

    SoundGame() {
        settings.loadText(
            "resource_url =\nvideo_api_url =\nvideo_api_key =\nmusic_dir =\n"
            "debug_keys = false\n",
            "test.ini");
        templates = std::make_unique<TemplateLibrary>(package);
        audio.setCapture(true);
        makeContext();
    }
    ~SoundGame() {
        // The world's components may still reach game singletons as they go.
        world.broadcastQuit();
    }

    // A file of the package, its folders made.
    void file(const std::string& relative, const std::string& text) {
        write(package / relative, text);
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
