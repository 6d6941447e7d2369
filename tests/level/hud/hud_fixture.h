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
#include "data/data_manager.h"
#include "data/languages_manager.h"
#include "flow/global_func.h"
#include "level/hud/hud_run.h"
#include "level/hud/register_hud_components.h"
#include "ui/widgets_fixture.h"

namespace qv::game::test {

class HudGame : public WidgetsGame {
  protected:
    HudGame() {
        registerHudComponents();
        makeRoot(false);
        LanguagesManager::Instance().InitLanguage();
        HudRun::Install(source);
    }
    ~HudGame() override { HudRun::Uninstall(source); }

    // The run the windows read: the fixture's figures, its calls recorded.
    struct Source : HudRunSource {
        explicit Source(HudGame& game) : game(game) {}
        void ResumeLife(int) override {}
        bool IsInFever() const override { return game.inFever; }
        void FeverEnded() override {}
        float Progress() const override { return game.progress; }
        float GameProgress() const override {
            return game.reviveProgressAsIs ? game.progress : std::min(game.progress, 1.0f);
        }
        std::array<float, 3> StarValues() const override { return game.stars; }
        void PauseGame() override { game.calls.push_back("pause"); }
        void ShowGameOver() override { game.calls.push_back("results"); }
        void LetRunMove() override { game.calls.push_back("move"); }
        bool RunEnded() const override { return false; }
        void ShowFirstSongPanel() override {
            DataManager::SetNeedTutorial(0);
            DataManager::SetFirstTutorial(0);
            GlobalFunc::LoadScene("Home");
        }
        void MarkRunEnded() override { game.calls.push_back("end"); }
        HudGame& game;
    };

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
    bool reviveProgressAsIs = false;  // the revive offer reads `progress` unclamped
    std::vector<std::string> calls;
    Source source{*this};
    std::deque<int> counted;
};

}  // namespace qv::game::test
