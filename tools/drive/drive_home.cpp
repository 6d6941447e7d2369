// `home S`: back to the song library from wherever the game stands, the way a
// player gets there: on the windows on screen, from the top one down, it taps
// the first way on or out that a finger reaches, and plays any run that has
// started, until the library is the active window.

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "drive_session.h"
#include "level/run/game_scene.h"
#include "platform/base/clock.h"
#include "platform/scene/object.h"
#include "ui/i_window.h"
#include "ui/window_manager.h"

namespace qv::drive {
namespace {

constexpr std::string_view kLibrary = "LevelWnd";
// The controls a player takes on, in the order tried in each window: the
// lesson's story, a guide's OK, the ways back and out, the results' way home,
// and last Play (the lesson's pre-level window has no way back).
constexpr std::array<std::string_view, 10> kWaysOn = {
    "StoryBg", "BtnOk",  "BtnBack",     "BtnClose",  "CloseBtn",
    "Return",  "cancel", "BtnHomeMenu", "BtnCancel", "BtnPlay"};
constexpr double kLook = 0.5;  // s between looks at the screen

bool levelRuns() {
    const game::GameScene* level = game::GameScene::Instance();
    return level && level->State().IsPlaying && !level->State().isEnd;
}

// The library is the active window (it may stand over the level it came from).
bool atLibrary() {
    const auto active = game::WindowManager::ActiveWindow();
    return active && active->ClassName() == kLibrary && !levelRuns();
}

// The windows on screen, the top one first, but the library itself.
std::vector<std::shared_ptr<game::IWindow>> windowsFromTop() {
    if (game::WindowManager::IsSortingOrderDirty()) game::WindowManager::Sort();
    std::vector<std::shared_ptr<game::IWindow>> shown;
    const auto& all = game::WindowManager::AllWindows();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (*it && (*it)->Visible() && (*it)->WndObject() && (*it)->ClassName() != kLibrary)
            shown.push_back(*it);
    return shown;
}

// The objects named `name` below `root` that are active, depth first.
void shownNamed(Object& root, std::string_view name, std::vector<Object*>& out) {
    for (Object* child : root.children()) {
        if (!child->activeSelf()) continue;
        if (child->name() == name) out.push_back(child);
        shownNamed(*child, name, out);
    }
}

}  // namespace

std::optional<std::string> DriveSession::home(double seconds) {
    const double until = clock_.seconds() + seconds;
    while (!atLibrary()) {
        if (clock_.seconds() > until) {
            std::string shown;
            for (const auto& window : windowsFromTop()) shown += " " + window->ClassName();
            return fmt::format("the library is not reached within {} s; on screen:{}", seconds,
                               shown.empty() ? std::string(" nothing") : shown);
        }
        if (levelRuns()) {
            out_ << "home: play\n";
            if (auto why = play(0)) return why;
            continue;
        }
        // After a tap, as after finding nothing to tap, the player looks again
        // once the screen has had time to answer.
        tapWayOn();
        frames(kLook);
    }
    return std::nullopt;
}

void DriveSession::tapWayOn() {
    for (const auto& window : windowsFromTop()) {
        for (std::string_view name : kWaysOn) {
            std::vector<Object*> controls;
            shownNamed(*window->WndObject(), name, controls);
            for (Object* control : controls) {
                glm::vec2 at;
                if (touchPointOf(*control, at)) continue;  // hidden or covered
                out_ << "home: tap " << window->ClassName() << "/" << name << "\n";
                tapObject(*control);
                return;
            }
        }
    }
}

}  // namespace qv::drive
