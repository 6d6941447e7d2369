// Scrolling the home library's main list: one frame of the real game (no
// drawing) while the list moves 40 reference pixels, up and down, over a
// catalogue of 16 songs and one of 1,000 (a hundred groups of ten); the
// second argument caps the scrolled range (0: up to 20,000 reference
// pixels), so that the large catalogue can also move over the small one's
// range. The pooled group cards keep only the cards near the view in the
// list. Targets: the large catalogue within 20 % of the small one, and under
// 1 ms a frame.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/app.h"
#include "frame_times.h"
#include "offscreen_app.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/linked_folder.h"
#include "platform/base/preferences.h"
#include "songlist/library/level_wnd.h"
#include "ui/lists/infinite_scroll.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;  // seconds of one simulated frame
constexpr float kStep = 40;          // reference pixels the list moves a frame
constexpr int kGroupSize = 10;

fs::path scratchFolder(const char* what) {
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() / ("qv_library_bench_" + std::to_string(::getpid()) +
                                                "_" + what + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

fs::path builtContent() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "content";
}

// The built content with the English song table grown to `songs` rows: the
// real rows again and again under new ids, ten to a group.
fs::path contentWith(int songs, const fs::path& where) {
    const fs::path built = builtContent();
    const fs::path root = where / "content";
    linkFolderOpening(built, root, "Tables", [](const fs::path& file) {
        return file.filename() != "SongData_and_en.txt";
    });
    std::istringstream in(readFileText(built / "Tables/SongData_and_en.txt").value_or(""));
    std::string line, out;
    std::vector<std::string> rows;
    for (int n = 0; std::getline(in, line); ++n) {
        if (n < 2)
            out += line + "\n";
        else if (!line.empty())
            rows.push_back(line);
    }
    // Columns: SongId, SortId, Name, Author, ... Level is the tenth.
    for (int i = 0; i < songs; ++i) {
        std::vector<std::string> cells;
        std::istringstream cols(rows[static_cast<std::size_t>(i) % rows.size()]);
        for (std::string c; std::getline(cols, c, '\t');) cells.push_back(c);
        cells[0] = std::to_string(20001 + i);
        cells[1] = std::to_string(i + 1);
        cells[9] = std::to_string(1 + i / kGroupSize);
        std::string joined;
        for (std::size_t c = 0; c < cells.size(); ++c) joined += (c ? "\t" : "") + cells[c];
        out += joined + "\n";
    }
    writeFileAtomic(root / "Tables/SongData_and_en.txt", out);
    return root;
}

void scrollLibrary(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int songs = static_cast<int>(state.range(0));
    const fs::path where = scratchFolder("run");
    const fs::path data = where / "data";
    {
        Preferences prefs(data);
        prefs.setInt("NeedTutorial", 0);
        prefs.setInt("game_enter_first", 0);
        prefs.flush();
    }
    auto clock = std::make_shared<ManualClock>(0, *parseIsoDateTime("2026-03-10T12:00:00"));
    std::string error;
    auto app = bench::makeOffscreenApp(data.string(), clock, error,
                                       songs > 16 ? contentWith(songs, where) : fs::path());
    if (!app) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto step = [&] {
        clock->advance(kFrame);
        app->step(kFrame);
    };
    for (int i = 0; i < 60 * 30 && !game::Window<game::LevelWnd>::Exist(); ++i) step();
    for (int i = 0; i < 60; ++i) step();  // the library settles
    auto wnd = game::LevelWnd::Instance();
    game::InfiniteScroll* scroller = wnd ? wnd->MainScroller() : nullptr;
    if (!scroller) {
        state.SkipWithError("the library did not open");
        return;
    }
    // Up and down the first 20,000 reference pixels (or the whole list).
    const float cap = state.range(1) > 0 ? static_cast<float>(state.range(1)) : 20000.0f;
    const float end =
        std::min(cap, scroller->content()->size().y - scroller->scroll()->viewRect().size().y);
    float y = 0, dir = 1;
    bench::FrameTimes times;
    for (auto _ : state) {
        times.measure([&] {
            y += dir * kStep;
            if (y >= end || y <= 0) dir = -dir;
            scroller->UpdatePos(y);
            step();
        });
    }
    times.report(state);
    state.counters["songs"] = songs;
    state.counters["range"] = end;
    state.counters["groups"] = static_cast<double>(wnd->ItemDatas().size());
    app.reset();
    fs::remove_all(where);
}

BENCHMARK(scrollLibrary)
    ->Args({16, 0})
    ->Args({160, 0})
    ->Args({1000, 0})
    ->Args({1000, 4000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
