// Frame cost of each scenery scene as the level runs it: its preview drives
// the scene at run speed (ground pieces, road units recycled through the
// pool, decoration, colour changes, camera objects, camera shake). Measured:
// the world's step plus what the cameras collect, on the CPU before GL; the
// draw calls and triangles of one drawn frame are counters.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/app.h"
#include "frame_times.h"
#include "offscreen_app.h"
#include "platform/base/clock.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;  // seconds

void BM_SceneryFrame(benchmark::State& state, const char* preview) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path data =
        fs::temp_directory_path() / ("qv_scenery_bench_" + std::to_string(::getpid()));
    fs::create_directories(data);
    auto clock = std::make_shared<ManualClock>(0, *parseIsoDateTime("2026-03-10T12:00:00"));
    std::string error;
    auto app = bench::makeOffscreenApp(data.string(), clock, error);
    if (!app) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (std::string why = app->openScene(preview); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    // Thirteen seconds in: the ground is laid to 300 ahead, road units
    // recycle and the third camera object hangs over the road.
    for (int i = 0; i < 780; ++i) {
        clock->advance(kFrame);
        app->step(kFrame);
    }
    Renderer& renderer = app->world().service<Renderer>();
    const glm::ivec2 size{1080, 1920};
    std::size_t commands = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        times.measure([&] {
            clock->advance(kFrame);
            app->step(kFrame);
            commands = 0;
            for (const std::vector<DrawCommand>& camera : renderer.collectFrame(size))
                commands += camera.size();
        });
        benchmark::DoNotOptimize(commands);
    }
    times.report(state);
    renderer.renderOffscreen(size);
    state.counters["draw_commands"] = static_cast<double>(commands);
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = renderer.stats().triangles;
    state.counters["objects"] = static_cast<double>(app->world().objectCount());
    app.reset();
    fs::remove_all(data);
}
BENCHMARK_CAPTURE(BM_SceneryFrame, Forest, "level/scenery/preview")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneryFrame, DeepCurrent, "level/scenery/preview_deep_current")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneryFrame, LanternTown, "level/scenery/preview_lantern_town")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneryFrame, BackAlley, "level/scenery/preview_back_alley")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneryFrame, MoonGarden, "level/scenery/preview_moon_garden")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneryFrame, InkRiver, "level/scenery/preview_ink_river")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneryFrame, ToyTown, "level/scenery/preview_toy_town")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneryFrame, NeonAvenue, "level/scenery/preview_neon_avenue")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneryFrame, OrbitStation, "level/scenery/preview_orbit_station")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneryFrame, CoinCity, "level/scenery/preview_coin_city")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneryFrame, StageLights, "level/scenery/preview_stage_lights")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneryFrame, IronWorks, "level/scenery/preview_iron_works")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneryFrame, SnowGlobe, "level/scenery/preview_snow_globe")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneryFrame, VideoStage, "level/scenery/preview_video_stage")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
