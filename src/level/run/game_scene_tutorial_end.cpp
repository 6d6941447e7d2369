// The end of the first-run lesson: a dialog offers it again, or goes on to
// the first song (or Home).

#include <string>

#include "core/scene_loading.h"
#include "data/data_manager.h"
#include "data/ui_localization.h"
#include "level/hud/hud_run.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/tutorial/tutorial_manager.h"
#include "platform/scene/routine.h"
#include "services/analytic_helper.h"
#include "ui/dialogs/quick_dialogs.h"

namespace qv::game {
namespace {

// The test is strictly greater: 5 misses still count as "awesome", the sixth makes it "notbad".
constexpr int kTutorialManyMisses = 5;

}  // namespace

void GameScene::ShowTutorialEnd() {
    const ScoreController& sc = ScoreController::Instance();
    const bool many = sc.MissCount > kTutorialManyMisses;
    // Copied into both callbacks, so the button events report the same type as the show event,
    // whatever the miss count has become by the time of the choice.
    const std::string type = many ? "notbad" : "awesome";
    AnalyticHelper::FireEvent(Event_Type::show_tutorial_replay, {{"type", type}});
    // The choice comes after this method has returned, so the callback tests this reference before
    // using the scene; when it yields null, no replay is started.
    const Ref<GameScene> owner = this;
    // The box localizes its message itself; title and buttons come as texts.
    GlobalFunc::ShowChooseBoxWithBlur(
        UILocalization::Name(many ? "Tutorial_3" : "Tutorial_4"), "Tutorial_15",
        UILocalization::Name("Tutorial_14"), UILocalization::Name("Quit"),
        [owner, type](Object*) {
            GlobalFunc::HideTips();
            TutorialManager::Instance().SetData();
            AnalyticHelper::FireEvent(Event_Type::btn_tutorial_replay, {{"type", type}});
            if (GameScene* again = owner.get()) startRoutine(*again, again->ReplayGameCoroutine());
        },
        [type](Object*) {
            GlobalFunc::HideTips();
            // Only a value of 1 leads to the first-song panel, and that path leaves the
            // need-tutorial flag as it is. Any other value clears the flag before Home loads.
            if (DataManager::FirstTutorial() == 1) {
                HudRun::ShowFirstSongPanel();
            } else {
                DataManager::SetNeedTutorial(0);
                GlobalFunc::LoadScene("Home");
            }
            AnalyticHelper::FireEvent(Event_Type::btn_tutorial_quit, {{"type", type}});
        },
        true);
    // The tip accompanies the box, so each button's callback begins by hiding it.
    GlobalFunc::SetTips(UILocalization::Name("Tutorial_16"));
}

}  // namespace qv::game
