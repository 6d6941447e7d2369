// Process start to a usable home screen: the app is made offscreen on the
// simulated clock (settings, data folder, window, world, the start scene),
// then frames are stepped until the home scene has opened the song library.
// Frames are not drawn; the simulated time they cover (the resource update,
// the tables, the scene changes) costs only what its frames cost. Target:
// 0.5 s.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "flow/global_func.h"
#include "offscreen_app.h"
#include "platform/base/clock.h"
#include "platform/base/preferences.h"
#include "songlist/library/level_wnd.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;  // seconds of one simulated frame
constexpr int kFrameLimit = 60 * 30;

fs::path freshFolder() {
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() / ("qv_startup_bench_" + std::to_string(::getpid()) +
                                                "_" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Wall time from nothing to the open library, once per iteration. A
// returning player has started the game before and played the lesson. A
// fresh install is a first start (the new player is booked on the way) whose
// lesson and first-run story are marked done, since with them the first
// screen would be the lesson's level, not the library.
void startToHome(benchmark::State& state, bool returning) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = freshFolder();
        {
            Preferences prefs(data);
            prefs.setInt("NeedTutorial", 0);
            if (returning)
                prefs.setInt("game_enter_first", 0);
            else
                prefs.setInt("FirstTutorial", 0);
            prefs.flush();
        }
        state.ResumeTiming();

        auto clock = std::make_shared<ManualClock>(0, *parseIsoDateTime("2026-03-10T12:00:00"));
        std::string error;
        auto app = bench::makeOffscreenApp(data.string(), clock, error);
        if (!app) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (frames = 0; frames < kFrameLimit && !game::Window<game::LevelWnd>::Exist(); ++frames) {
            clock->advance(kFrame);
            app->step(kFrame);
        }
        if (frames == kFrameLimit) {
            state.SkipWithError("the library did not open");
            return;
        }

        state.PauseTiming();
        app.reset();
        fs::remove_all(data);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}

void BM_StartToHomeReturningPlayer(benchmark::State& state) {
    startToHome(state, true);
}
void BM_StartToHomeFreshInstall(benchmark::State& state) {
    startToHome(state, false);
}
BENCHMARK(BM_StartToHomeReturningPlayer)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartToHomeFreshInstall)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace qv
