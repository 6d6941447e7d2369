// The heap of the real game over many levels in a row: start-up to Home, then
// 50 levels, each a song's run autoplayed for 20 s and left for Home, as a
// player quits from the pause window, the scenes taken in turn. The heap is
// what malloc holds in use (its arena and its mapped blocks): the game's own
// allocations and the little that the offscreen GL driver adds, so an upper
// bound on the game's. Counters, in MB: the most in use during a level, in
// use at Home after the first level, after the first round of every scene
// (whose caches then hold each scene's shapes once) and after the last, and
// the growth from that round to the last. Targets: at most 150 MB in a
// level, no growth across levels.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <string>

#include "data/data_manager.h"
#include "data/song_data.h"
#include "data/song_data_manager.h"
#include "flow/global_func.h"
#include "level/run/game_scene.h"
#include "level_bench_game.h"
#include "songlist/library/level_wnd.h"

namespace qv {
namespace {

constexpr int kLevels = 50;
constexpr int kRunFrames = 20 * 60;  // 20 s of each run
constexpr int kHomeLimit = 60 * 30;  // frames Home may take to open the library
constexpr int kSampleEvery = 30;     // frames between two heap readings
constexpr double kMB = 1024.0 * 1024.0;

// One song a scene, taken in turn.
constexpr int kSongs[] = {1001, 1011, 1003, 1009, 1002, 1006, 1005,
                          1010, 1012, 1008, 1013, 1007, 1004};

double heapInUseMB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / kMB;
}

// The library open at Home, the heap trimmed so that freed memory is not
// counted as held; false when Home did not open it.
bool backHome(bench::LevelBenchGame& game) {
    game::GlobalFunc::LoadScene("Home");
    for (int i = 0; i < kHomeLimit && !game::Window<game::LevelWnd>::Exist(); ++i) game.step();
    if (!game::Window<game::LevelWnd>::Exist()) return false;
    game.steps(60);  // the library settles
    malloc_trim(0);
    return true;
}

void BM_HeapOverFiftyLevels(benchmark::State& state) {
    std::string error;
    bench::LevelBenchGame game("memory_bench", error);
    if (!game.app) {
        state.SkipWithError(error.c_str());
        return;
    }
    double peak = 0, afterFirst = 0, afterRound = 0, afterLast = 0;
    for (auto _ : state) {
        for (int level = 0; level < kLevels; ++level) {
            const int songId = kSongs[level % std::size(kSongs)];
            const game::SongData* row = game::SongDataManager::Instance().GetItem(songId);
            if (!row) {
                state.SkipWithError("a song of the table is missing");
                return;
            }
            game::DataManager::PlaySong() = std::make_shared<game::SongData>(*row);
            if (std::string why = bench::startAutoplayRun(game, 0); !why.empty()) {
                state.SkipWithError(why.c_str());
                return;
            }
            for (int frame = 0; frame < kRunFrames; ++frame) {
                game.step();
                if (frame % kSampleEvery == 0) peak = std::max(peak, heapInUseMB());
            }
            if (!backHome(game)) {
                state.SkipWithError("Home did not open the library after a level");
                return;
            }
            const double atHome = heapInUseMB();
            if (level == 0) afterFirst = atHome;
            if (level + 1 == static_cast<int>(std::size(kSongs))) afterRound = atHome;
            afterLast = atHome;
        }
    }
    state.counters["levels"] = kLevels;
    state.counters["peak_level_MB"] = peak;
    state.counters["home_after_first_MB"] = afterFirst;
    state.counters["home_after_round_MB"] = afterRound;
    state.counters["home_after_last_MB"] = afterLast;
    state.counters["growth_MB"] = afterLast - afterRound;
}
BENCHMARK(BM_HeapOverFiftyLevels)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace qv
