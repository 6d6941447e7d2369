// Frame cost of a real level on the moon garden, toy town and neon avenue
// scenery: the song's own chart, music and scene, autoplayed so every note is
// judged, measured from 5 s into the run to its end (fever, camera objects
// and colour changes included). One frame is the game's step plus what every
// camera collects to draw, on the CPU before GL. Counters: the 99th
// percentile and the mean of the frame's CPU time, and the most draw calls and
// triangles of the frames drawn. Targets: 1 ms, 150 draw calls, 60,000
// triangles.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "data/data_manager.h"
#include "data/song_data.h"
#include "data/song_data_manager.h"
#include "level/run/game_scene.h"
#include "level_bench_game.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

constexpr int kIntoRunFrames = 300;  // 5 s of the run before measuring
constexpr int kSetupLimit = 3600;    // frames the level may take to start
constexpr int kDrawEvery = 50;       // measured frames between two drawn ones

std::string startSong(bench::LevelBenchGame& game, int songId) {
    using namespace game;
    const SongData* row = SongDataManager::Instance().GetItem(songId);
    if (!row) return "no song " + std::to_string(songId);
    DataManager::PlaySong() = std::make_shared<SongData>(*row);
    return bench::startAutoplayRun(game, kIntoRunFrames, kSetupLimit);
}

void BM_LevelFrameOnScene(benchmark::State& state, int songId) {
    std::string error;
    bench::LevelBenchGame game("level_scene_frame_bench", error);
    if (!game.app) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (std::string why = startSong(game, songId); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    using game::GameScene;
    Renderer& renderer = game.app->world().service<Renderer>();
    const glm::ivec2 size{1080, 1920};
    std::vector<double> cpu;
    int drawCalls = 0, triangles = 0;
    for (auto _ : state) {
        GameScene* level = GameScene::Instance();
        if (!level || !level->IsPlaying) {
            state.SkipWithError("the run ended before the measurement did");
            return;
        }
        std::size_t commands = 0;
        const double spent = bench::measuredFrame(game, commands);
        benchmark::DoNotOptimize(commands);
        state.SetIterationTime(spent);
        cpu.push_back(spent);
        if (cpu.size() % kDrawEvery == 1) {
            renderer.renderOffscreen(size);
            drawCalls = std::max(drawCalls, renderer.stats().drawCalls);
            triangles = std::max(triangles, renderer.stats().triangles);
        }
    }
    state.counters["p99_cpu_ms"] = bench::percentile(cpu, 0.99) * 1e3;
    state.counters["mean_cpu_ms"] =
        std::accumulate(cpu.begin(), cpu.end(), 0.0) / static_cast<double>(cpu.size()) * 1e3;
    state.counters["draw_calls"] = drawCalls;
    state.counters["triangles"] = triangles;
}

// About 60 s of each run: the songs last 73 to 83 s.
BENCHMARK_CAPTURE(BM_LevelFrameOnScene, InkRiver, 1007)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(3600);
BENCHMARK_CAPTURE(BM_LevelFrameOnScene, MoonGarden, 1005)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(3600);
BENCHMARK_CAPTURE(BM_LevelFrameOnScene, ToyTown, 1008)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(3600);
BENCHMARK_CAPTURE(BM_LevelFrameOnScene, NeonAvenue, 1009)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(3600);

}  // namespace
}  // namespace qv
