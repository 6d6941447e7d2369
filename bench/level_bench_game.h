#pragma once
// The real game for the level benchmarks: offscreen on the simulated clock,
// with a data folder of its own that holds a 1,000-note chart as an imported
// song's ("DIYNotes/thousand.txt"), stepped through start-up to Home.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/gold_finger_manager.h"
#include "data/data_manager.h"
#include "flow/global_func.h"
#include "frame_times.h"
#include "level/run/game_scene.h"
#include "level/run/pre_level_opener.h"
#include "offscreen_app.h"
#include "platform/base/clock.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace qv::bench {

constexpr double kLevelFrame = 1.0 / 60;  // seconds
constexpr const char* kThousandChart = "thousand";

// 1,000 notes over about 190 s, one row every 190 ms: taps alternating
// between the lanes, a double in sixteen, a hold in twelve (300 to 1,050 ms,
// its lane left alone meanwhile), a diamond in twenty, a bomb pair in
// twenty-five, a checkpoint in a hundred, one 1.5 s boss of 8 taps, three
// stars, a colour change every 100 rows and two camera-side objects.
inline std::string thousandNoteChart() {
    std::string text = "chart\nLine\tStartTime\tEndTime\tItem\tCondition\tAction\n";
    int busyUntil[3] = {0, 0, 0};  // per lane, ms: a hold or the boss runs until then
    auto row = [&](int line, int start, int end, const std::string& item,
                   const std::string& action) {
        text += std::to_string(line) + "\t" + std::to_string(start) + "\t" + std::to_string(end) +
                "\t" + item + "\t\t" + action + "\n";
        if (end > 0) busyUntil[line] = end;
    };
    int notes = 0;
    for (int i = 0; notes < 1000; ++i) {
        const int start = 1500 + i * 190;
        int line = i % 2 ? 2 : 1;
        if (busyUntil[line] >= start) line = 3 - line;
        if (busyUntil[line] >= start) continue;  // both lanes held: a rest
        const bool otherFree = busyUntil[3 - line] < start;
        std::string action;
        if (i % 100 == 10) action = "C" + std::to_string(i / 100 % 3 + 1);
        if (i == 150 || i == 450) action = "G" + std::to_string(i == 150 ? 1 : 2);
        if (i == 400 && otherFree) {
            // The boss takes both lanes through its span.
            row(1, start, start + 1500, "", "L8");
            busyUntil[2] = start + 1500;
            ++notes;
        } else if (i == 250 || i == 500 || i == 750) {
            row(line, start, 0, "S", action);
            ++notes;
        } else if (i % 16 == 8 && otherFree && notes + 2 <= 1000) {
            row(1, start, 0, "", action);
            row(2, start, 0, "", "");
            notes += 2;
        } else if (i % 12 == 6) {
            row(line, start, start + 300 + (i / 12 % 4) * 250, "", action);
            ++notes;
        } else {
            const char* item = i % 20 == 3                 ? "D"
                               : i % 25 == 13 && otherFree ? "B"
                               : i % 100 == 55             ? "R"
                                                           : "";
            row(line, start, 0, item, action);
            ++notes;
        }
    }
    return text;
}

struct LevelBenchGame {
    std::filesystem::path data;
    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<App> app;

    explicit LevelBenchGame(const std::string& name, std::string& error) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        data = std::filesystem::temp_directory_path() /
               ("qv_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(data / "DIYNotes");
        std::ofstream(data / "DIYNotes" / (std::string(kThousandChart) + ".txt"))
            << thousandNoteChart();
        clock = std::make_shared<ManualClock>(0, *parseIsoDateTime("2026-03-10T12:00:00"));
        app = makeOffscreenApp(data.string(), clock, error);
        if (!app) return;
        // Start-up to Home: tables, account and the common UI are in.
        steps(600);
    }
    ~LevelBenchGame() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    LevelBenchGame(const LevelBenchGame&) = delete;
    LevelBenchGame& operator=(const LevelBenchGame&) = delete;

    void step() {
        clock->advance(kLevelFrame);
        app->step(kLevelFrame);
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) step();
    }
};

// Starts the level of DataManager::PlaySong autoplayed, with no lesson and no
// pre-level window (it starts in the saved mode once set up), and steps until
// its run plays and then `intoRunFrames` more. Empty, or why it did not start.
inline std::string startAutoplayRun(LevelBenchGame& game, int intoRunFrames,
                                    int setupLimit = 3600) {
    using namespace game;
    DataManager::SetNeedTutorial(0);
    GoldFingerManager::Instance().isConsoleInGame = true;
    PreLevelOpener() = nullptr;
    GlobalFunc::LoadScene("Game");
    for (int i = 0; i < setupLimit; ++i) {
        game.step();
        if (GameScene* level = GameScene::Instance(); level && level->State().IsPlaying) break;
    }
    GameScene* level = GameScene::Instance();
    if (!level || !level->State().IsPlaying) return "the run did not start";
    game.steps(intoRunFrames);
    return {};
}

// One measured frame at the reference size: the game's step plus what every
// camera collects to draw, in seconds of this thread's CPU. `commands` gets
// the number of draw commands collected.
inline double measuredFrame(LevelBenchGame& game, std::size_t& commands) {
    Renderer& renderer = game.app->world().service<Renderer>();
    const double began = threadCpuSeconds();
    game.step();
    commands = 0;
    for (const std::vector<DrawCommand>& camera : renderer.collectFrame({1080, 1920}))
        commands += camera.size();
    return threadCpuSeconds() - began;
}

// The most draw calls and triangles of the frames drawn: every `every`th
// measured frame is also drawn offscreen at the reference size, so that the
// GL work stays out of the CPU figures of the others. The software rasterizer
// that draws it here sweeps the processor's caches as a GPU does not, so the
// frame after it is played but not measured: it would time the rasterizer's
// footprint rather than the game.
struct DrawSampler {
    int every = 50;
    int drawCalls = 0;
    int triangles = 0;

    // After the `measured`th measured frame (counting from 1).
    void after(std::size_t measured, LevelBenchGame& game) {
        if (measured % static_cast<std::size_t>(every) != 1) return;
        Renderer& renderer = game.app->world().service<Renderer>();
        renderer.renderOffscreen({1080, 1920});
        drawCalls = std::max(drawCalls, renderer.stats().drawCalls);
        triangles = std::max(triangles, renderer.stats().triangles);
        std::size_t commands = 0;
        measuredFrame(game, commands);
    }
};

}  // namespace qv::bench
