#pragma once
// A game for the table tests: preferences in a fresh folder, a manual clock,
// seeded random numbers, device facts and a package folder, with the
// GameContext over them. Log lines are captured.

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/game_context.h"
#include "platform/base/clock.h"
#include "platform/base/device_facts.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

#include "../platform/base/log_lines.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"

namespace qv::game::test {

// The package of sample tables under tests/data/fixtures.
inline std::filesystem::path samplePackage() {
    return std::filesystem::path(QV_SOURCE_DIR) / "tests/data/fixtures/package";
}

// A folder of its own for one test, removed with it.
class ScratchDir {
  public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::path(::testing::TempDir()) /
                ("qv_tables_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes a file below the folder, making its parents.
    void write(const std::string& relative, const std::string& text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(writeFileAtomic(file, text));
    }

  private:
    std::filesystem::path path_;
};

using qv::test::LogLines;

struct TablesGame {
    explicit TablesGame(std::filesystem::path package = samplePackage(),
                        std::string language = "English")
        : preferences(data.path()), clock(0, *parseIsoDateTime("2024-05-01T12:00:00Z")) {
        device.language = std::move(language);
        GameServices services;
        services.preferences = &preferences;
        services.device = &device;
        services.clock = &clock;
        services.random = &random;
        services.contentRoot = std::move(package);
        services.dataDir = data.path();
        context = std::make_unique<GameContext>(std::move(services));
    }
    ~TablesGame() { context.reset(); }

    LogLines log;
    ScratchDir data;
    Preferences preferences;
    DeviceFacts device;
    ManualClock clock;
    Random random{7};
    std::unique_ptr<GameContext> context;
};

}  // namespace qv::game::test
