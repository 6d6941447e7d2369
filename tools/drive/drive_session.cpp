/*
 * Turns script commands into simulated input and game frames. run hands each command to execute,
 * which parses its arguments and calls the method for its verb; an empty optional means success,
 * and a string is the reason that ends the script. Game time passes only through frame(), which
 * feeds the next queued touch, moves the clock and steps the app, so waits and time limits are
 * counted in frames. Taps and drags first look for a point that a touch reaches, then queue the
 * touch and settle. play instead works two lane fingers directly from the level's note list.
 */
#include "drive_session.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "app/app.h"
#include "data/constant_data.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "object_path.h"
#include "platform/base/clock.h"
#include "platform/base/number_format.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_coordinates.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/canvas/touch_reach.h"
#include "platform/render/renderer.h"
#include "platform/scene/touch_input.h"
#include "song_card.h"
#include "ui/window.h"
#include "ui/window_manager.h"

namespace qv::drive {
namespace {

constexpr double kDefaultWaitLimit = 30;  // seconds of game time for until / gone
constexpr int kDragFrames = 12;           // a drag's moves, one a frame
constexpr float kFeverSettle = 1;         // s into a fever before `play MS fever` stops

// Children of an inactive object are listed too, two spaces deeper for each level.
void printTree(const Object& o, int depth, std::string& out) {
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + o.name();
    if (!o.activeSelf()) out += " (inactive)";
    out += '\n';
    for (const Object* c : o.children()) printTree(*c, depth + 1, out);
}

// The open windows in drawing order, a line each: class name, and
// " (hidden)" for one that is registered but not shown.
std::string openWindows() {
    std::string out;
    // A pending order change is applied first; without it the list could show the order from
    // before the change.
    if (game::WindowManager::IsSortingOrderDirty()) game::WindowManager::Sort();
    for (const auto& w : game::WindowManager::AllWindows()) {
        if (!w) continue;
        out += w->ClassName();
        if (!w->Visible()) out += " (hidden)";
        out += '\n';
    }
    return out;
}

// The running level's counts as one line of JSON; times in seconds.
std::string runJson() {
    using game::NoteBeatState;
    // Without a level or a score controller the counts stay 0, so `print run` gives a full line of
    // fields at any time.
    const game::GameScene* level = game::GameScene::Instance();
    int perfect = 0, good = 0, miss = 0;
    if (level && level->run().notes())
        for (const game::NotePoint& note : *level->run().notes()) {
            perfect += note.beatState == NoteBeatState::Perfect;
            good += note.beatState == NoteBeatState::Good;
            miss += note.beatState == NoteBeatState::Miss;
        }
    const game::ScoreController* sc = game::ScoreController::existing();
    // print() cuts single fields out of this text by the form "name": value, so the quotes, the
    // colon and the one space after it must stay. The doubled braces are fmt's way to write a
    // literal one.
    return fmt::format(
        R"({{"score": {}, "perfect": {}, "good": {}, "miss": {}, "lives": {}, "stars": {}, "time": {}}})",
        sc ? sc->score : 0, perfect, good, miss, sc ? sc->lifeNum() : 0, sc ? sc->StarCount : 0,
        formatFixed(level ? level->State().mPassedTime : 0.0, 3));
}

}  // namespace

// The app, the clock and the stream are held by reference and must outlive the session. The
// options are copied.
DriveSession::DriveSession(App& app, ManualClock& clock, const SessionOptions& options,
                           std::ostream& out)
    : app_(app), clock_(clock), options_(options), out_(out), random_(options.seed) {}

std::string DriveSession::run(const Script& script) {
    for (const Command& command : script.commands) {
        if (auto why = execute(command))
            return fmt::format("line {}: {}: {}", command.line, command.text, *why);
    }
    return {};
}

// The order matters: the touches and the clock must be in place before the step that reads them.
// Each frame advances the same dt, 1/60 s at 60 fps, however long it really takes to compute.
void DriveSession::frame() {
    double dt = 1.0 / options_.fps;
    app_.world().service<TouchInput>().setFrame(touches_.nextFrame());
    clock_.advance(dt);
    app_.step(dt);
}

// Rounds to whole frames: at 60 fps, 0.5 s is 30 frames, and 0.005 s is none.
void DriveSession::frames(double seconds) {
    long count = std::lround(seconds * options_.fps);
    for (long i = 0; i < count; ++i) frame();
}

// At least one frame runs, even when no touch is queued.
void DriveSession::settle() {
    while (!touches_.idle()) frame();
    frame();  // the frame after the touch ended sees no touch
}

// Precondition: the command carries the arguments its verb needs, as they are indexed here without
// a look at their number. Only the optional ones are tested for.
std::optional<std::string> DriveSession::execute(const Command& c) {
    const auto& a = c.args;
    if (c.verb == "wait") {
        auto s = parseDouble(a[0]);
        if (!s || *s < 0) return "wait takes seconds";
        frames(*s);
    } else if (c.verb == "until" || c.verb == "gone") {
        double limit = kDefaultWaitLimit;
        if (a.size() > 1) {
            auto s = parseDouble(a[1]);
            if (!s) return "the time limit must be seconds";
            limit = *s;
        }
        // Both verbs share one wait: `until` ends when the object shows, `gone` when it does not.
        return waitFor(a[0], limit, c.verb == "until");
    } else if (c.verb == "tap") {
        return tap(a[0]);
    } else if (c.verb == "song") {
        return song(a[0]);
    } else if (c.verb == "drag") {
        auto dx = parseFloat(a[1]), dy = parseFloat(a[2]);
        if (!dx || !dy) return "drag takes reference pixels DX DY";
        return drag(a[0], *dx, *dy);
    } else if (c.verb == "type") {
        app_.world().service<EventSystem>().textInput(a[0]);
        frame();
    } else if (c.verb == "press" || c.verb == "release") {
        if (a[0] != "left" && a[0] != "right") return "say left or right";
        LaneSide side = a[0] == "left" ? LaneSide::Left : LaneSide::Right;
        // No settle() here: the finger is to stay down over the commands that follow, such as a
        // wait, until a release.
        c.verb == "press" ? touches_.press(side) : touches_.release(side);
        frame();
    } else if (c.verb == "pause" || c.verb == "resume") {
        app_.setPaused(c.verb == "pause");
        frame();
    } else if (c.verb == "print" || c.verb == "expect") {
        std::string value;
        if (auto why = print(c, value)) return why;
        if (c.verb == "print") {
            out_ << value << (value.ends_with('\n') ? "" : "\n");
        } else {
            // Lists such as `windows` end in a newline; the script's value never does.
            while (value.ends_with('\n')) value.pop_back();
            // Compared as text, not as numbers: an expected 3.0 does not match a printed 3.
            if (value != c.expected)
                return fmt::format("expected '{}', got '{}'", c.expected, value);
        }
    } else if (c.verb == "shot") {
        return shot(a[0]);
    } else if (c.verb == "monkey") {
        auto n = parseInt(a[0]);
        if (!n || *n < 0) return "monkey takes a count";
        return monkey(*n);
    } else if (c.verb == "home") {
        double limit = kDefaultWaitLimit;
        if (!a.empty()) {
            auto s = parseDouble(a[0]);
            if (!s || *s < 0) return "home takes seconds";
            limit = *s;
        }
        return home(limit);
    } else if (c.verb == "play") {
        float late = 0;
        if (!a.empty()) {
            auto ms = parseFloat(a[0]);
            if (!ms) return "play takes milliseconds";
            // Milliseconds become seconds: 50 presses 0.05 s late, and a negative value presses
            // early.
            late = *ms / 1000;
        }
        if (a.size() < 2) return play(late);
        // `play MS fever` stops a second into the first fever, once its look
        // has come in; `play MS S` stops at song time S.
        if (a[1] == "fever") {
            // Counts down from the fever's full length: were that 5 s, play would stop once 4 s or
            // less are left.
            return play(late, [] {
                const game::ScoreController* sc = game::ScoreController::existing();
                return sc && sc->isInFever() &&
                       sc->feverTimeLeft() <= game::ConstantData::Fever_Time() - kFeverSettle;
            });
        }
        auto until = parseFloat(a[1]);
        if (!until) return "play stops at song seconds or at 'fever'";
        // A run that ends before this song time also counts as success, since play() then leaves
        // its loop by the normal end.
        return play(late, [stopAt = *until] {
            const game::GameScene* level = game::GameScene::Instance();
            return level && level->State().mPassedTime >= stopAt;
        });
    } else if (c.verb == "open") {
        return open(a[0]);
    } else {
        return "not available in this build";
    }
    return std::nullopt;
}

// Fills `value` on success; a returned string is the reason why there is nothing to print.
std::optional<std::string> DriveSession::print(const Command& c, std::string& value) {
    const std::string& what = c.args[0];
    std::string arg = c.args.size() > 1 ? c.args[1] : "";
    if (what == "tree") {
        for (const Object* root : app_.world().roots()) printTree(*root, 0, value);
        return std::nullopt;
    }
    if (what == "windows") {
        value = openWindows();
        return std::nullopt;
    }
    if (what == "run") {
        value = runJson();
        if (arg.empty()) return std::nullopt;
        // One field: `print run good`.
        const std::string key = "\"" + arg + "\": ";
        // The quotes and colon in the key make only whole names match. In {"score": 120,
        // "perfect": 8, ...} the field `perfect` is read from after its colon up to the next
        // comma, giving 8; the last field ends at the brace.
        const std::size_t at = value.find(key);
        if (at == std::string::npos) return fmt::format("the run has no '{}'", arg);
        const std::size_t from = at + key.size();
        value = value.substr(from, value.find_first_of(",}", from) - from);
        return std::nullopt;
    }
    if (what == "pref") {
        if (arg.empty()) return "print pref needs a KEY";
        value = app_.preferences().getString(arg);
        return std::nullopt;
    }
    if (what == "text") {
        Object* o = findObject(app_.world(), arg);
        if (!o) return fmt::format("no object '{}'", arg);
        Text* text = o->getComponentInChildren<Text>(true);
        if (!text) return fmt::format("'{}' has no text", arg);
        value = text->text;
        return std::nullopt;
    }
    return fmt::format("cannot print '{}' (windows, run, tree, text PATH, pref KEY)", what);
}

// An object that is not found counts as not shown, so `gone` succeeds at once on a path that
// matches nothing. Being covered by something else does not matter here, unlike for a tap.
bool DriveSession::shows(const std::string& path) const {
    Object* o = findObject(app_.world(), path);
    return o && o->activeInHierarchy() && CanvasGroup::alphaOf(*o) > 0;
}

std::optional<std::string> DriveSession::waitFor(const std::string& path, double seconds,
                                                 bool shown) {
    // The first look comes before any frame, so a state already reached costs no game time. A
    // limit of 30 s at 60 fps allows 1801 looks.
    long limit = std::lround(seconds * options_.fps);
    for (long i = 0; i <= limit; ++i) {
        if (shows(path) == shown) return std::nullopt;
        frame();
    }
    return fmt::format("'{}' {} within {} s", path, shown ? "did not show" : "did not go", seconds);
}

std::optional<std::string> DriveSession::touchPoint(const std::string& path, glm::vec2& at) {
    Object* o = findObject(app_.world(), path);
    if (!o) return fmt::format("no object '{}'", path);
    return touchPointOf(*o, at);
}

// The tests go from the object to its surroundings: shown, on a canvas, hit at all, and hit by
// itself rather than by what lies over it. `at` is already set when one of the last two fails, so
// callers may use it only when no reason is returned.
std::optional<std::string> DriveSession::touchPointOf(Object& target, glm::vec2& at) {
    Object* o = &target;
    if (!o->activeInHierarchy() || CanvasGroup::alphaOf(*o) <= 0)
        return fmt::format("'{}' is hidden", fullPath(*o));
    // The hit must be known to exist before the covered message below names it.
    const TouchReach reach = touchReach(app_.world(), *o);
    if (!reach.onCanvas) return fmt::format("'{}' is not on a canvas", fullPath(*o));
    at = reach.at;
    if (!reach.hit)
        return fmt::format("'{}' takes no touch (nothing is hit at its centre)", fullPath(*o));
    if (!reach.reaches)
        return fmt::format("'{}' is covered by '{}'", fullPath(*o), fullPath(*reach.hit));
    return std::nullopt;
}

std::optional<std::string> DriveSession::tap(const std::string& path) {
    Object* o = findObject(app_.world(), path);
    if (!o) return fmt::format("no object '{}'", path);
    return tapObject(*o);
}

std::optional<std::string> DriveSession::tapObject(Object& o) {
    glm::vec2 at;
    if (auto why = touchPointOf(o, at)) return why;
    // The touch is only queued here; settle() runs the frames that deliver it, so the next command
    // starts after the finger is up.
    touches_.tap(at);
    settle();
    return std::nullopt;
}

std::optional<std::string> DriveSession::song(const std::string& id) {
    auto songId = parseInt(id);
    if (!songId) return "song takes a song id";
    // The card search gets frame() as a callback, so that it can let the game run while it works.
    // It gives either a reason or the object, and that object must still pass the reach test in
    // tapObject().
    auto found = bringSongCardIntoView(*songId, [this] { frame(); });
    if (auto* why = std::get_if<std::string>(&found)) return *why;
    return tapObject(*std::get<Object*>(found));
}

std::optional<std::string> DriveSession::drag(const std::string& path, float dx, float dy) {
    glm::vec2 at;
    // Only the start must be open to a touch; the end is a plain offset from it and is not tested.
    if (auto why = touchPoint(path, at)) return why;
    touches_.drag(at, at + glm::vec2(dx, dy), kDragFrames);
    settle();
    return std::nullopt;
}

std::optional<std::string> DriveSession::open(const std::string& name) {
    std::filesystem::path file(name);
    // Only a relative path is joined to the script's folder. The joined path serves the .xml case;
    // other names go to the app's own templates unchanged.
    if (file.is_relative() && !options_.scriptDir.empty()) file = options_.scriptDir / file;
    if (file.extension() != ".xml") {
        // A scene (a template of several roots, such as the platform
        // showcase) replaces the game: it opens alone.
        auto loaded = app_.templates().load(name);
        // A failed load is not reported here: it falls through to instantiate below, whose error
        // is returned.
        if (loaded && (*loaded)->roots().size() > 1) {
            if (std::string error = app_.openScene(name); !error.empty()) return error;
            frame();
            return std::nullopt;
        }
    }
    // The extension picks the library: "cards/item.xml" loads the template "item" from a library
    // on the folder "cards", while "item" comes from the app's own.
    TemplateResult<Object*> made = [&] {
        if (file.extension() != ".xml") return app_.templates().instantiate(name, app_.world());
        // A file of its own, outside the content folder: its folder is its library.
        TemplateLibrary local(file.parent_path());
        return local.instantiate(file.stem().string(), app_.world());
    }();
    if (!made) return made.error().text();
    frame();
    return std::nullopt;
}

std::optional<std::string> DriveSession::shot(const std::string& file) {
    auto& renderer = app_.renderer();
    // The picture is drawn anew at 1080 by 1920 and saved with half of each side. The file name is
    // used as given, not joined to the script's folder.
    renderer.renderOffscreen({1080, 1920});
    if (!renderer.saveScreenshotPng(file, 540, 960)) return fmt::format("cannot write {}", file);
    out_ << "shot " << file << "\n";
    return std::nullopt;
}

std::optional<std::string> DriveSession::monkey(int count) {
    // Taps, drags, waits and app pauses at random, from the session's seed.
    for (int i = 0; i < count; ++i) {
        // Braces fix the order of the two draws, x before y, which a call's arguments would not.
        // The point is drawn even for a wait or a pause. Adding, removing or moving a draw changes
        // what a given seed plays.
        glm::vec2 p{random_.rangeF(0, TouchInput::kReferenceWidth),
                    random_.rangeF(0, TouchInput::kReferenceHeight)};
        int kind = random_.range(0, 20);
        if (kind < 12) {
            touches_.tap(p);
        } else if (kind < 16) {
            glm::vec2 d{random_.rangeF(-600, 600), random_.rangeF(-900, 900)};
            touches_.drag(p, p + d, random_.range(2, 12));
        } else if (kind < 19) {
            frames(random_.rangeF(0.05f, 1.0f));
        } else {
            // One frame runs while paused; the settle() below then gives at least one frame after
            // the resume.
            app_.setPaused(true);
            frame();
            app_.setPaused(false);
        }
        settle();
    }
    return std::nullopt;
}

}  // namespace qv::drive

namespace qv::drive {
namespace {

constexpr double kRunStartLimit = 60;  // s of game time for the run to begin
constexpr double kRunTail = 120;       // s past the last note before play gives up

// One lane finger of `play`: up, tapping (released in the next frame), or
// held until a song time.
struct LaneFinger {
    bool down = false;
    bool releaseNext = false;  // a tap: up again in the next frame
    float holdUntil = -1;      // a hold: up once the song time passes this, s
};

}  // namespace

// Works in two phases: it waits for a run to be playing, then goes frame by frame through lifting
// fingers, pressing for the notes now due, and stepping the game. Lifts come first so that a
// finger's state is settled before a note asks for it.
std::optional<std::string> DriveSession::play(float lateSeconds,
                                              const std::function<bool()>& stop) {
    using game::GameScene;
    using game::NotePoint;
    using game::NotePointType;
    // The scene is asked for anew after each frame, as it may be gone by then; the loop takes that
    // as the end of the run.
    auto level = [] { return GameScene::Instance(); };
    long limit = std::lround(kRunStartLimit * options_.fps);
    while (limit-- > 0 && (!level() || !level()->State().IsPlaying)) frame();
    if (!level() || !level()->State().IsPlaying) return "no run is playing";
    std::vector<NotePoint>* notes = level()->run().notes();
    if (!notes) return "the level has no notes";
    const float lastEnd = notes->empty() ? 0 : notes->back().endTime;
    // One flag for each note by its index, so a note that was pressed but not yet judged is not
    // pressed a second time.
    std::vector<bool> pressed(notes->size(), false);
    LaneFinger fingers[2];
    const double frameSeconds = 1.0 / options_.fps;
    // The limit counts frames, including those in which the run stands still: with a last note
    // ending at 100 s, 220 s at 60 fps make 13200.
    limit = std::lround((lastEnd + kRunTail) * options_.fps);
    for (; limit > 0; --limit) {
        GameScene* run = level();
        if (!run || run->State().isEnd) break;
        if (stop && run->State().IsPlaying && stop()) {
            for (LaneSide side : {LaneSide::Left, LaneSide::Right}) touches_.release(side);
            frame();
            return std::nullopt;
        }
        // An endless round ends in the next round's banner: play stops there.
        if (run->State().isTransition) break;
        // Each press lands in the frame whose song time is nearest to its due time.
        const float now = run->State().mPassedTime;
        // While the run is not playing its song time is taken to stand still, so the step is zero.
        const float step = run->State().IsPlaying
                               ? static_cast<float>(frameSeconds) * app_.world().time().timeScale
                               : 0.0f;
        const float next = now + step;
        // A finger lifts in its own frame; it can press again in the next.
        bool free[2] = {true, true};
        for (int lane = 0; lane < 2; ++lane) {
            LaneFinger& f = fingers[lane];
            if (!f.down) continue;
            // A finger that is down blocks its lane for this frame even if it lifts now. A tap
            // thus takes two frames, one down and one up, and at 60 fps a lane gets at most 30
            // taps a second.
            free[lane] = false;
            if (f.releaseNext || (f.holdUntil >= 0 && now > f.holdUntil)) {
                touches_.release(lane == 0 ? LaneSide::Left : LaneSide::Right);
                f = {};
            }
        }
        for (std::size_t i = 0; i < notes->size() && run->State().IsPlaying; ++i) {
            NotePoint& note = (*notes)[i];
            if (note.mType == NotePointType::CheckPoint || note.mType == NotePointType::Bomb)
                continue;
            const int lane = note.line == 1 ? 0 : 1;
            const float due = note.beginTime + lateSeconds;
            // Half a step of slack picks the nearest frame. At 60 fps, with a note due at 10.000
            // and now at 9.970, the next frame is at 9.987 and 9.995 is still too early; one frame
            // later the press lands at 10.003, 3 ms late instead of 13 ms early.
            if (!free[lane] || next + step * 0.5f < due) continue;
            LaneFinger& f = fingers[lane];
            // A boss is not marked as pressed, so its lane taps again whenever the finger is free,
            // until the end time has passed.
            if (note.mType == NotePointType::Boss) {
                // A boss takes taps all through its span.
                if (now > note.endTime) continue;
            } else if (pressed[i] || note.beatState != game::NoteBeatState::None) {
                // Judged already, as before a revive's checkpoint.
                continue;
            } else {
                pressed[i] = true;
                // Holds that share the finger keep it down until the latest end. The end is the
                // note's own, not moved by lateSeconds.
                if (note.IsHold()) f.holdUntil = std::max(f.holdUntil, note.endTime);
            }
            // Notes of a lane that fall due in the same frame share this one press.
            if (!f.down) {
                touches_.press(lane == 0 ? LaneSide::Left : LaneSide::Right);
                f.down = true;
            }
        }
        // A finger that is down without a hold time is a tap and lifts in the next frame.
        for (LaneFinger& f : fingers) f.releaseNext = f.down && f.holdUntil < 0;
        frame();
    }
    // Whichever way the loop ended, no finger stays down for the commands after play, and the
    // frame lets the game see the release.
    for (LaneSide side : {LaneSide::Left, LaneSide::Right}) touches_.release(side);
    frame();
    // True when the frame limit ran out with the run still open; a scene that is gone counts as
    // ended.
    if (level() && !level()->State().isEnd && !level()->State().isTransition)
        return "the run did not end";
    return std::nullopt;
}

}  // namespace qv::drive
