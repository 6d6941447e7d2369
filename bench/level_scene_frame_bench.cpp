// Frame cost of a real level on each of the fourteen scenes: a song's own
// chart, music and scene, autoplayed so every note is judged, measured from
// 5 s into the run for about 60 s (fever, camera objects and colour changes
// included). The video stage has no song of its own in the table: it plays
// the first song's row on that scene, as a video song would. One frame is the game's step plus what
// every camera collects to draw, on the CPU before GL. Counters: the 99th percentile and the mean
// of the frame's CPU time, and the most draw calls and triangles of the frames drawn. Targets: 1
// ms, 150 draw calls, 60,000 triangles.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "data/data_manager.h"
#include "data/song_data.h"
#include "data/song_data_manager.h"
#include "level/run/game_scene.h"
#include "level_bench_game.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

constexpr int kIntoRunFrames = 300;  // 5 s of the run before measuring
constexpr int kSetupLimit = 3600;    // frames the level may take to start
constexpr int kDrawEvery = 50;       // measured frames between two drawn ones
constexpr int kFrames = 3600;        // about 60 s of each run: the songs last 73 to 83 s

// `scene` 0 plays the song on its own scene.
std::string startSong(bench::LevelBenchGame& game, int songId, int scene) {
    using namespace game;
    const SongData* row = SongDataManager::Instance().GetItem(songId);
    if (!row) return "no song " + std::to_string(songId);
    auto song = std::make_shared<SongData>(*row);
    if (scene) song->Scene = scene;
    DataManager::PlaySong() = std::move(song);
    return bench::startAutoplayRun(game, kIntoRunFrames, kSetupLimit);
}

// Whether the built content holds the scene's file yet.
bool sceneBuilt(const char* name) {
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    return std::filesystem::exists(exe.parent_path() / "content/scenes" /
                                   (std::string(name) + ".xml"));
}

void BM_LevelFrameOnScene(benchmark::State& state, const char* name, int songId, int scene) {
    if (!sceneBuilt(name)) {
        state.SkipWithError("the scene is not in the content yet");
        return;
    }
    std::string error;
    bench::LevelBenchGame game("level_scene_frame_bench", error);
    if (!game.app) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (std::string why = startSong(game, songId, scene); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    using game::GameScene;
    bench::FrameTimes times;
    bench::DrawSampler drawn{kDrawEvery};
    for (auto _ : state) {
        GameScene* level = GameScene::Instance();
        if (!level || !level->State().IsPlaying) {
            state.SkipWithError("the run ended before the measurement did");
            return;
        }
        std::size_t commands = 0;
        const double spent = bench::measuredFrame(game, commands);
        benchmark::DoNotOptimize(commands);
        state.SetIterationTime(spent);
        times.add(spent);
        drawn.after(times.count(), game);
    }
    times.report(state);
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
}

// Scene file, a song on it, and the scene to force (0: the song's own).
struct SceneRun {
    const char* name;
    int songId;
    int scene;
};
constexpr SceneRun kSceneRuns[] = {
    {"ForestMorning", 1001, 0},
    {"CoinCity", 1011, 0},
    {"LanternTown", 1003, 0},
    {"NeonAvenue", 1009, 0},
    {"DeepCurrent", 1002, 0},
    {"SnowGlobe", 1006, 0},
    {"MoonGarden", 1005, 0},
    {"OrbitStation", 1010, 0},
    {"StageLights", 1012, 0},
    {"ToyTown", 1008, 0},
    {"IronWorks", 1013, 0},
    {"InkRiver", 1007, 0},
    {"VideoStage", 1001, game::SongData::kVideoSongScene},
    {"BackAlley", 1004, 0},
};

const bool kRegistered = [] {
    for (const SceneRun& run : kSceneRuns)
        benchmark::RegisterBenchmark((std::string("BM_LevelFrameOnScene/") + run.name).c_str(),
                                     [run](benchmark::State& state) {
                                         BM_LevelFrameOnScene(state, run.name, run.songId,
                                                              run.scene);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseManualTime()
            ->Iterations(kFrames);
    return true;
}();

}  // namespace
}  // namespace qv
