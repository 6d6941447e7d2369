// The level's set-up on the CPU: a chart text parsed into rows (with the
// bomb copies), the level object made from its template with the runner,
// the chart prepared, the path and its road built and every row made a note
// point, then the difficulty chosen (the path built again). Song 1001's own
// chart, and a made-up chart of 1,000 notes read as an imported song's.
// The target is 0.3 s a level.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/app.h"
#include "core/scenes/level_scene.h"
#include "data/data_manager.h"
#include "data/song_data_manager.h"
#include "level/note_asset_manager.h"
#include "level/run/game_scene.h"
#include "level/run/scene_controller.h"
#include "platform/base/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;  // seconds

// 1,000 rows over 400 s: taps, a hold in ten, a bomb pair in twenty, three stars.
std::string thousandNoteChart() {
    std::string text = "chart\nLine\tStartTime\tEndTime\tItem\tCondition\tAction\n";
    for (int i = 0; i < 1000; ++i) {
        const int start = 1000 + i * 400;
        const int line = i % 2 ? 2 : 1;
        const bool hold = i % 10 == 5;
        const char* item = i == 200 || i == 500 || i == 800 ? "S" : i % 20 == 7 ? "B" : "";
        const char* action = i % 50 == 0 ? "C" : "";
        text += std::to_string(line) + "\t" + std::to_string(start) + "\t" +
                std::to_string(hold ? start + 300 : 0) + "\t" + item + "\t\t" + action + "\n";
    }
    return text;
}

struct BenchGame {
    fs::path data;
    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<App> app;

    explicit BenchGame(std::string& error) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        data = fs::temp_directory_path() / ("qv_level_bench_" + std::to_string(::getpid()));
        fs::create_directories(data / "DIYNotes");
        std::ofstream(data / "DIYNotes" / "thousand.txt") << thousandNoteChart();
        clock = std::make_shared<ManualClock>(0, *parseIsoDateTime("2026-03-10T12:00:00"));
        AppMode mode;
        mode.offscreen = true;
        mode.simulatedAudio = true;
        mode.frameSize = {1080, 1920};
        mode.clock = clock;
        mode.seed = 7;
        AppOptions options;
        options.dataDir = data.string();
        app = App::create(options, mode, error);
        if (!app) return;
        // Start-up to Home: tables, account and the common UI are in.
        for (int i = 0; i < 600; ++i) {
            clock->advance(kFrame);
            app->step(kFrame);
        }
    }
    ~BenchGame() {
        app.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
};

void buildLevels(benchmark::State& state, const std::string& chart, bool imported) {
    std::string error;
    BenchGame game(error);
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
        points = level->mNotePointList ? level->mNotePointList->size() : 0;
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
    buildLevels(state, "thousand", true);
}
BENCHMARK(BM_LevelBuildThousandNotes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
