// Frame cost of a real level: song 1001's scene, music and runner with a
// 1,000-note chart (read as an imported song's), autoplayed so every note is
// judged, measured mid-run and only in frames where the fever is on. One
// frame is the game's step (touches, judgement, path, runner, scenery, HUD,
// effects) plus what every camera collects to draw, on the CPU before GL.
// Counters: the 99th percentile and the mean of the frame's CPU time, and the
// most draw calls and triangles of the frames drawn. Targets: 1 ms at p99,
// 150 draw calls, 60,000 triangles.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/gold_finger_manager.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "data/song_data_manager.h"
#include "flow/global_func.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level_bench_game.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "resources/sound_asset_manager.h"

namespace qv {
namespace {

constexpr int kFrames = 2000;        // measured fever frames, about 33 s of fever
constexpr int kDrawEvery = 100;      // measured frames between two drawn ones
constexpr int kIntoRunFrames = 900;  // 15 s of the run before measuring
constexpr int kSetupLimit = 3600;    // frames the level may take to start

// The song to play: 1001's row (scene, music, speed) with the 1,000-note
// chart, as an imported song, whose clip is 1001's music.
std::string startLevel(bench::LevelBenchGame& game) {
    using namespace game;
    const SongData* first = SongDataManager::Instance().GetItem(1001);
    if (!first) return "no song 1001";
    bool loaded = false;
    SoundAssetManager& sounds = SoundAssetManager::Instance();
    sounds.Preload({first->File}, [&loaded](int) { loaded = true; });
    for (int i = 0; i < kSetupLimit && !loaded; ++i) game.step();
    sounds.diyAudio = sounds.Load(first->File);
    if (!sounds.diyAudio) return "the music of song 1001 did not load";

    auto song = std::make_shared<SongData>(*first);
    song->SongId = -1;
    song->Note = bench::kThousandChart;
    song->ExistHardLevel = 0;
    DataManager::PlaySong() = song;
    return bench::startAutoplayRun(game, kIntoRunFrames, kSetupLimit);
}

void BM_LevelFrameThousandNotesFever(benchmark::State& state) {
    std::string error;
    bench::LevelBenchGame game("level_frame_bench", error);
    if (!game.app) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (std::string why = startLevel(game); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    using game::GameScene;
    using game::ScoreController;
    bench::FrameTimes times;
    bench::DrawSampler drawn{kDrawEvery};
    std::size_t commands = 0;
    for (auto _ : state) {
        // Frames outside the fever go by unmeasured.
        while (!ScoreController::Instance().isInFever() && GameScene::Instance() &&
               GameScene::Instance()->State().IsPlaying)
            game.step();
        GameScene* level = GameScene::Instance();
        if (!level || !level->State().IsPlaying) {
            state.SkipWithError("the run ended before the measurement did");
            return;
        }
        const double spent = bench::measuredFrame(game, commands);
        benchmark::DoNotOptimize(commands);
        state.SetIterationTime(spent);
        times.add(spent);
        drawn.after(times.count(), game);
    }
    const GameScene* level = GameScene::Instance();
    times.report(state);
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
    state.counters["draw_commands"] = static_cast<double>(commands);
    state.counters["notes"] =
        level && level->run().notes() ? static_cast<double>(level->run().notes()->size()) : 0;
    state.counters["run_s"] = level ? level->State().mPassedTime : 0;
    state.counters["objects"] = static_cast<double>(game.app->world().objectCount());
}
BENCHMARK(BM_LevelFrameThousandNotesFever)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(kFrames);

}  // namespace
}  // namespace qv
