#pragma once
// A whole game with the package's UI root, its HUD and window templates and
// the HUD's components, with the direct calls into the run recorded.

#include <algorithm>
#include <any>
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "core/messages.h"
#include "data/languages_manager.h"
#include "flow/global_func.h"
#include "level/hud/hud_links.h"
#include "level/hud/register_hud_components.h"
#include "ui/widgets_fixture.h"

namespace qv::game::test {

class HudGame : public WidgetsGame {
  protected:
    HudGame() {
        registerHudComponents();
        makeRoot(false);
        LanguagesManager::Instance().InitLanguage();
        HudLinks& links = HudLinks::Get();
        links.progress = [this] { return progress; };
        links.starValues = [this] { return stars; };
        links.pauseGame = [this] { calls.push_back("pause"); };
        links.showGameOver = [this] { calls.push_back("results"); };
        links.letRunMove = [this] { calls.push_back("move"); };
        links.isInFever = [this] { return inFever; };
        links.runEnded = [] { return false; };
    }

    // Sends a "Level" message as the run would.
    void send(std::string_view type, std::any data = {}) {
        GlobalFunc::SendMessage(nullptr, kFilterLevel, type, std::move(data));
    }
    // Counts the "Level" messages of a type from now on.
    int& count(std::string_view type) {
        int& n = counted.emplace_back(0);
        GlobalFunc::addListener(
            type, kFilterLevel, &n, [&n](const Message&) { ++n; }, ListenerTiming::Immediate);
        return n;
    }
    std::size_t called(const std::string& what) const {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), what));
    }

    float progress = 0;
    std::array<float, 3> stars{0.25f, 0.5f, 0.75f};
    bool inFever = false;
    std::vector<std::string> calls;
    std::deque<int> counted;
};

}  // namespace qv::game::test
