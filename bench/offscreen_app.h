#pragma once
// The real app for a benchmark: offscreen, on a simulated clock and audio,
// at the reference frame size, with a fixed seed; `contentRoot` empty: the
// content folder next to the executable.

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "platform/base/clock.h"

namespace qv::bench {

inline std::unique_ptr<App> makeOffscreenApp(const std::string& dataDir,
                                             std::shared_ptr<ManualClock> clock, std::string& error,
                                             const std::filesystem::path& contentRoot = {}) {
    AppMode mode;
    mode.offscreen = true;
    mode.simulatedAudio = true;
    mode.frameSize = {1080, 1920};
    mode.clock = std::move(clock);
    mode.seed = 7;
    mode.contentRoot = contentRoot;
    AppOptions options;
    options.dataDir = dataDir;
    return App::create(options, mode, error);
}

}  // namespace qv::bench
