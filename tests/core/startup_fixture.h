#pragma once
// The real game for the start-up tests: an App offscreen on a simulated clock
// over a data folder of its own, optionally over a copy of the content folder
// with some files replaced. Log lines are captured.

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/app.h"
#include "flow/global_func.h"
#include "flow/main_script.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/linked_folder.h"
#include "platform/base/log.h"

#include "../platform/base/log_lines.h"
#include "platform/scene/scene_manager.h"
#include "songlist/library/level_wnd.h"

namespace qv::game::test {

namespace fs = std::filesystem;

inline fs::path sourceContent() {
    return fs::path(QV_SOURCE_DIR) / "content";
}

// A folder of its own for one test, removed with it.
class Scratch {
  public:
    Scratch() {
        static std::atomic<int> counter{0};
        path_ = fs::path(::testing::TempDir()) /
                ("qv_startup_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// The content folder with files replaced (text) or removed (nullopt):
// everything else links to the source content.
struct ContentChange {
    std::string file;  // relative to the content folder, e.g. "Tables/SongConfig.txt"
    std::optional<std::string> text;
};

inline fs::path makeContent(const fs::path& where, const std::vector<ContentChange>& changes) {
    const fs::path root = where / "content";
    fs::create_directories(root);
    std::vector<std::string> touchedFolders;
    for (const auto& c : changes) touchedFolders.push_back(fs::path(c.file).begin()->string());
    for (const auto& entry : fs::directory_iterator(sourceContent())) {
        const std::string name = entry.path().filename().string();
        const bool touched =
            std::find(touchedFolders.begin(), touchedFolders.end(), name) != touchedFolders.end();
        if (!touched || !entry.is_directory()) {
            if (!touched) fs::create_directory_symlink(entry.path(), root / name);
            continue;
        }
        // A folder that changes: its files one by one.
        fs::create_directories(root / name);
        for (const auto& file : fs::directory_iterator(entry.path()))
            fs::create_symlink(file.path(), root / name / file.path().filename());
    }
    for (const auto& c : changes) {
        const fs::path file = root / c.file;
        fs::remove(file);
        if (c.text) {
            fs::create_directories(file.parent_path());
            EXPECT_TRUE(writeFileAtomic(file, *c.text));
        }
    }
    return root;
}

using qv::test::LogLines;

// A content folder under `where` that links every entry of `built` but
// serves the given chart files (name without ".txt" to text) in "Notes" and
// leaves out the dropped ones.
inline fs::path contentWithCharts(const fs::path& built, const fs::path& where,
                                  const std::map<std::string, std::string>& charts,
                                  const std::vector<std::string>& dropped = {}) {
    const fs::path root = where / "content";
    linkFolderOpening(built, root, "Notes", [&](const fs::path& file) {
        const std::string name = file.stem().string();
        return !charts.count(name) &&
               std::find(dropped.begin(), dropped.end(), name) == dropped.end();
    });
    for (const auto& [name, text] : charts)
        EXPECT_TRUE(writeFileAtomic(root / "Notes" / (name + ".txt"), text));
    return root;
}

inline constexpr double kFrame = 1.0 / 60;  // seconds of one simulated frame

struct StartedGame {
    explicit StartedGame(const fs::path& dataDir, const fs::path& content = {},
                         std::string date = "2026-03-10T12:00:00",
                         std::vector<std::pair<std::string, std::string>> settings = {})
        : clock(std::make_shared<ManualClock>(0, *parseIsoDateTime(date))) {
        AppMode mode;
        mode.offscreen = true;
        mode.simulatedAudio = true;
        mode.frameSize = {1080, 1920};
        mode.clock = clock;
        mode.seed = 7;
        mode.contentRoot = content.empty() ? sourceContent() : content;
        AppOptions options;
        options.dataDir = dataDir.string();
        options.settings = std::move(settings);
        std::string error;
        app = App::create(options, mode, error);
        EXPECT_TRUE(app) << error;
        // A fresh profile would start with the first-run lesson; these games
        // have had it unless a test asks for it (withLesson).
        if (app && !app->preferences().hasKey("NeedTutorial"))
            app->preferences().setInt("NeedTutorial", 0);
    }
    // The first-run lesson still ahead, as on a fresh install (before the
    // first frame).
    void withLesson() { app->preferences().setInt("NeedTutorial", 1); }

    void frame() {
        clock->advance(kFrame);
        app->step(kFrame);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) frame();
    }
    // Frames until the condition holds; false when it did not within `seconds`.
    bool runUntil(const std::function<bool()>& condition, double seconds = 20) {
        for (double t = 0; t <= seconds; t += kFrame) {
            if (condition()) return true;
            frame();
        }
        return condition();
    }
    bool runToLibrary(double seconds = 20) {
        return runUntil([] { return Window<LevelWnd>::Exist(); }, seconds);
    }
    std::string activeScene() const { return GlobalFunc::ActiveSceneName(); }

    LogLines log;
    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<App> app;
};

}  // namespace qv::game::test
