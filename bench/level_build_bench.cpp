// The level's set-up on the CPU: a chart text parsed into rows (with the
// bomb copies), the level object made from its template with the runner,
// the chart prepared, the path and its road built and every row made a note
// point, then the difficulty chosen (the path built again). Song 1001's own
// chart, and the made-up chart of 1,000 notes read as an imported song's.
// The target is 0.3 s a level.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/app.h"
#include "data/data_manager.h"
#include "data/song_data_manager.h"
#include "flow/scenes/level_scene.h"
#include "level/run/game_scene.h"
#include "level/run/scene_controller.h"
#include "level_bench_game.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "resources/note_asset_manager.h"

namespace qv {
namespace {

void buildLevels(benchmark::State& state, const std::string& chart, bool imported) {
    std::string error;
    bench::LevelBenchGame game("level_build_bench", error);
    if (!game.app) {
        state.SkipWithError(error.c_str());
        return;
    }
    using namespace game;
    const SongData* song = SongDataManager::Instance().GetItem(1001);
    if (!song) {
        state.SkipWithError("no song 1001");
        return;
    }
    DataManager::PlaySong() = std::make_shared<SongData>(*song);
    DataManager::SetNeedTutorial(0);  // the lesson would hold the set-up back
    if (imported)
        NoteAssetManager::Instance().PreLoadDIY("");
    else
        NoteAssetManager::Instance().Preload({chart}, {});
    std::size_t points = 0;
    for (auto _ : state) {
        SceneInitData init;
        init.sceneName = "ForestMorning";
        init.playerSpeed = static_cast<float>(song->RunSpeed);
        init.groundSpeed = init.playerSpeed - 10;
        init.noteDataList = LevelScene::GetNoteDataList(chart, imported);
        LevelScene::PreLoadPrefabs(init);
        GameScene* level = SceneController::InitGameScene("CourierBot", std::move(init));
        if (!level) {
            state.SkipWithError("the level was not built");
            return;
        }
        level->ChooseDifficulty();
        points = level->run().notes() ? level->run().notes()->size() : 0;
        if (points == 0) {
            state.SkipWithError("the level has no note points");
            return;
        }
        state.PauseTiming();
        game.app->world().destroyImmediate(level->object());
        state.ResumeTiming();
    }
    state.counters["notes"] = static_cast<double>(points);
}

void BM_LevelBuildFirstSong(benchmark::State& state) {
    buildLevels(state, "first_light", false);
}
BENCHMARK(BM_LevelBuildFirstSong)->Unit(benchmark::kMillisecond);

void BM_LevelBuildThousandNotes(benchmark::State& state) {
    buildLevels(state, bench::kThousandChart, true);
}
BENCHMARK(BM_LevelBuildThousandNotes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
