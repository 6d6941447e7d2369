#pragma once
// Runs a parsed script against the app: frames on a simulated clock, real
// touches through hit testing, results to `out`. A failing command stops the
// run with its line and the reason.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/base/random.h"
#include "script.h"
#include "touch_script.h"

namespace qv {
class App;
class ManualClock;
class Object;
}  // namespace qv

namespace qv::drive {

struct SessionOptions {
    int fps = 60;
    std::uint64_t seed = 1;
    std::string scriptDir;  // relative template files of `open` are found from here
};

class DriveSession {
  public:
    DriveSession(App& app, ManualClock& clock, const SessionOptions& options, std::ostream& out);

    // Empty on success, else "line N: <command>: <why>".
    std::string run(const Script& script);

  private:
    std::optional<std::string> execute(const Command& command);
    std::optional<std::string> print(const Command& command, std::string& value);
    std::optional<std::string> tap(const std::string& path);
    std::optional<std::string> tapObject(Object& o);
    std::optional<std::string> song(const std::string& id);
    std::optional<std::string> drag(const std::string& path, float dx, float dy);
    std::optional<std::string> waitFor(const std::string& path, double seconds, bool shown);
    std::optional<std::string> open(const std::string& name);
    std::optional<std::string> shot(const std::string& file);
    std::optional<std::string> monkey(int count);
    // Taps and plays its way to the song library within `seconds` of game time.
    std::optional<std::string> home(double seconds);
    // Taps the first way on of the windows on screen that a finger reaches, if any.
    void tapWayOn();
    // Plays the run with lane fingers, lateSeconds late, to its end, or
    // until `stop` says so (checked once a frame while the run plays).
    std::optional<std::string> play(float lateSeconds, const std::function<bool()>& stop = {});

    // The object's on-screen centre if it can take a touch there, else why not.
    std::optional<std::string> touchPoint(const std::string& path, glm::vec2& at);
    std::optional<std::string> touchPointOf(Object& o, glm::vec2& at);
    bool shows(const std::string& path) const;
    void frame();
    void frames(double seconds);
    void settle();  // plays queued touches to their end

    App& app_;
    ManualClock& clock_;
    SessionOptions options_;
    std::ostream& out_;
    TouchScript touches_;
    Random random_;
};

}  // namespace qv::drive
