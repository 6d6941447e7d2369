#pragma once
// The common ground of the resource tests: a scratch folder with a package
// folder of the test's making and a data folder, a world, preferences, a
// real HTTP client and the context over them. Fixtures that need more (the
// resource kit's folders, simulated sound, templates) build on it and call
// makeContext once their own pieces are set.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../core/game_fixture.h"
#include "../game_parts.h"
#include "core/game_context.h"
#include "platform/base/clock.h"
#include "platform/base/device_facts.h"
#include "platform/base/files.h"
#include "platform/base/message_dispatcher.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/net/http_client.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv::game::test {

namespace fs = std::filesystem;

// A folder that goes with the test, read-only parts included.
class ScratchDir {
  public:
    ScratchDir() {
        static std::atomic<int> serial{0};
        path_ = fs::temp_directory_path() /
                ("qv-res-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

struct PackageGame : GameParts {
    ScratchDir root;
    fs::path package = root.path() / "package";
    fs::path data = root.path() / "data";
    LogCapture log;
    std::unique_ptr<HttpClient> http;

    PackageGame() {
        fs::create_directories(package);
        fs::create_directories(data);
        preferences = std::make_unique<Preferences>(data);
        http = std::make_unique<HttpClient>();
    }
    ~PackageGame() { context.reset(); }  // before the HTTP client it uses

    // The context over the pieces, as they stand now (templates only where
    // a fixture makes them).
    void makeContext() { GameParts::makeContext(package, data, http.get()); }

    // A file, its folders made.
    static void write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string read(const fs::path& file) { return readFileText(file).value_or("<none>"); }
};

}  // namespace qv::game::test
