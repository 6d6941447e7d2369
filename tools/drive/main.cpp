// quorvel-drive: the real game, offscreen, on a simulated clock, under a script.
//   quorvel-drive [--data-dir D] [--set K=V] [--seed N] [--fps N] [--date ISO] SCRIPT

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/app.h"
#include "app/app_options.h"
#include "drive_session.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/number_format.h"

namespace {

constexpr const char* kUsage =
    "Usage: quorvel-drive [--data-dir D] [--set K=V] [--seed N] [--fps N] [--date ISO] SCRIPT\n"
    "  SCRIPT is a file of commands, one a line, or - for standard input.\n";

// The game's own options are not kept here; parseAppOptions handles those. An empty script means
// that none was named, and an unset date means that the system's date is used.
struct DriveOptions {
    qv::drive::SessionOptions session;
    std::optional<qv::WallTime> date;
    std::string script;
};

// Works on the words that parseAppOptions left over. The failing branches use the comma operator:
// they set error, then return false. By then out may already hold earlier options.
bool parseDriveOptions(const std::vector<std::string>& words, DriveOptions& out,
                       std::string& error) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // Stepping i here makes the loop skip the value, so in "--seed 7 run.txt" the 7 is not
        // taken for the script name.
        auto next = [&]() -> const std::string* {
            if (i + 1 >= words.size()) return nullptr;
            return &words[++i];
        };
        if (w == "--seed" || w == "--fps" || w == "--date") {
            const std::string* v = next();
            if (!v) return error = w + " needs a value", false;
            if (w == "--seed") {
                auto n = qv::parseInt64(*v);
                if (!n) return error = "--seed takes a whole number", false;
                // A negative seed is accepted and wraps modulo 2^64: -1 becomes
                // 18446744073709551615.
                out.session.seed = static_cast<std::uint64_t>(*n);
            } else if (w == "--fps") {
                auto n = qv::parseInt(*v);
                if (!n || *n < 1 || *n > 1000) return error = "--fps takes 1 to 1000", false;
                out.session.fps = *n;
            } else {
                out.date = qv::parseIsoDateTime(*v);
                if (!out.date)
                    return error = "--date takes an ISO date such as 2026-12-24T08:30:00", false;
            }
        } else if (out.script.empty() && (w == "-" || !w.starts_with("--"))) {
            // There is room for one script name: once it is set, a further plain word ends in the
            // unknown-option error below.
            out.script = w;
        } else {
            return error = "unknown option '" + w + "'", false;
        }
    }
    if (out.script.empty()) return error = "no script given", false;
    return true;
}

std::optional<std::string> readScript(const std::string& name) {
    if (name == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    std::ifstream in(name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty string, which still counts as a script; nullopt is kept for a
    // file that cannot be opened.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::vector<std::string> rest;
    auto options = qv::parseAppOptions(argc, argv, error, &rest);
    DriveOptions drive;
    // Help is tested before parseDriveOptions, so it works without a script. A bad command line or
    // unreadable script exits with 2; a script that does not parse, a game that does not start or
    // a failed run exits with 1.
    if (!options || (!options->help && !parseDriveOptions(rest, drive, error))) {
        std::fprintf(stderr, "quorvel-drive: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    auto text = readScript(drive.script);
    if (!text) {
        std::fprintf(stderr, "quorvel-drive: cannot read %s\n", drive.script.c_str());
        return 2;
    }
    qv::drive::ScriptError parseError;
    // Parsing comes before the app is created, so a mistyped command is reported without starting
    // the game.
    auto script = qv::drive::parseScript(*text, parseError);
    if (!script) {
        std::fprintf(stderr, "%s:%d: %s\n", drive.script.c_str(), parseError.line,
                     parseError.message.c_str());
        return 1;
    }

    // Offscreen unless the caller chose a video driver (a real window under Xvfb).
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The app and the session get this same clock object, so both go by one time.
    auto clock = std::make_shared<qv::ManualClock>(0, drive.date.value_or(qv::WallTime{}));
    if (!drive.date)
        clock->setDate(
            std::chrono::time_point_cast<qv::WallTime::duration>(std::chrono::system_clock::now()));
    qv::AppMode mode;
    // The setenv call above guarantees a value, so getenv cannot return null here; its last
    // argument of 0 keeps a driver the caller had set.
    mode.offscreen = std::string(getenv("SDL_VIDEODRIVER")) == "offscreen";
    mode.simulatedAudio = true;
    mode.frameSize = {1080, 1920};
    mode.clock = clock;
    // The game's own draws (test buckets, attack variants, scenery) come from
    // the script's seed too, never from the date.
    mode.seed = drive.session.seed;
    auto app = qv::App::create(*options, mode, error);
    if (!app) {
        std::fprintf(stderr, "quorvel-drive: the game cannot start: %s\n", error.c_str());
        return 1;
    }
    // For "tests/a.txt" this is "tests", for a bare "a.txt" it is empty.
    if (drive.script != "-")
        drive.session.scriptDir = std::filesystem::path(drive.script).parent_path().string();
    qv::drive::DriveSession session(*app, *clock, drive.session, std::cout);
    std::string failure = session.run(*script);
    if (!failure.empty()) {
        std::fprintf(stderr, "%s: %s\n", drive.script.c_str(), failure.c_str());
        return 1;
    }
    return 0;
}
