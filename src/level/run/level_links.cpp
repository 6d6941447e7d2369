/*
 * Connects a level with the windows and services around it through stored callbacks. Wire fills
 * the theme hooks, the HUD links and the lesson's window opener; those callbacks look up the
 * current level, score or colour controller when they run. OpenPlayGameWnd either hands over to a
 * registered opener or starts a routine that waits for the set-up and sends LevelStart.
 * TutorialEnd shows the closing dialog of the lesson, whose two callbacks replay the level or
 * leave it.
 */
#include "level/run/level_links.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/game_context.h"
#include "core/global_func.h"
#include "core/messages.h"
#include "data/data_manager.h"
#include "data/ui_localization.h"
#include "level/character/player.h"
#include "level/character/player_effect.h"
#include "level/hud/hud_links.h"
#include "level/hud/in_game_wnd.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/scenery/color_controller.h"
#include "level/tutorial/in_game_tutorial_wnd.h"
#include "level/tutorial/tutorial_manager.h"
#include "platform/scene/routine.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"

namespace qv::game {
namespace {

// Compared with a strict "greater than": with 5 misses the dialog shows Tutorial_4 and reports
// "awesome", with 6 it shows Tutorial_3 and reports "notbad".
constexpr int kTutorialManyMisses = 5;

// Gives the opener a type of its own, which serves as its key among the game context's statics; a
// bare std::function would share its key with any other of that signature.
struct Opener {
    std::function<void()> open;
};

// Waits for the staged set-up (and the lowered camera of the reset), then
// starts the run in the saved mode.
Routine StartWhenReady(GameScene& level) {
    co_await waitFrames(2);
    co_await waitUntil([&level] { return level.isFeverInited; });
    // The mode is chosen before LevelStart goes out, so whoever receives the message finds the
    // difficulty already set.
    level.ChooseDifficulty();
    GlobalFunc::SendMessage(&level, kFilterLevel, EMessageType::LevelStart);
}

// Looked up on each call instead of being cached, so the hooks follow the current world. Null
// without a game context; callers must test for it.
ColorController* themeController() {
    return GameContext::exists() ? ColorController::Instance(GameContext::current().world())
                                 : nullptr;
}

// Compares by object identity, so adding the same particle system twice leaves a single entry.
void addOnce(std::vector<Ref<ParticleSystem>>& list, ParticleSystem& ps) {
    if (std::ranges::none_of(list, [&ps](const auto& r) { return r.get() == &ps; }))
        list.emplace_back(&ps);
}

// The runner's beat effects, boss explosions and Perfect panels take the
// scene's theme: the colour controller's particle and test lists.
void WireThemeParticles() {
    ThemeParticleHooks& theme = PlayerEffect::themeHooks();
    theme.exists = [] { return themeController() != nullptr; };
    theme.addParticle = [](ParticleSystem& ps) {
        if (ColorController* c = themeController()) addOnce(c->partycleList, ps);
    };
    theme.addTest = [](ParticleSystem& ps) {
        if (ColorController* c = themeController()) addOnce(c->testList, ps);
    };
    // Takes the system out of the particle list only; the test list is not searched here and is
    // emptied as a whole by clearTest.
    theme.removeParticle = [](ParticleSystem& ps) {
        if (ColorController* c = themeController())
            std::erase_if(c->partycleList, [&ps](const auto& r) { return r.get() == &ps; });
    };
    theme.clearTest = [] {
        if (ColorController* c = themeController()) c->testList.clear();
    };
}

}  // namespace

namespace LevelLinks {

// Returns a reference so that the owner can assign the opener. It needs a current game context,
// and the function is empty until one is assigned.
std::function<void()>& PlayGameWndOpener() {
    return GameContext::current().statics<Opener>(typeid(Opener)).open;
}

void OpenPlayGameWnd(GameScene& level) {
    // A registered opener takes over completely: no LevelStart is sent from here in that case.
    if (const auto& open = PlayGameWndOpener()) {
        open();
        return;
    }
    startRoutine(level, StartWhenReady(level));
}

// The callbacks capture no level but ask GameScene::Instance() when they run, so they also serve a
// scene that comes later; with no scene, pausing, the results and the pre-level window do nothing.
void Wire(GameScene& /*level*/) {
    WireThemeParticles();

    HudLinks& hud = HudLinks::Get();
    hud.resumeLife = [](int num) { ScoreController::Instance().ResumeLife(num); };
    hud.isInFever = [] { return ScoreController::Instance().isInFever; };
    hud.feverEnded = [] {
        const GameScene* level = GameScene::Instance();
        // When the score ends the fever itself, it has already raised the buff event, and raising
        // it here would trigger those buffs twice. Without a level the event is raised here.
        if (!level || !level->ScoreEndsFever())
            ScoreController::Instance().TriggerBuff(BuffTriggerType::Fever_End, nullptr);
    };
    hud.gameProgress = [] { return ScoreController::Instance().GetGameProgress(); };
    hud.pauseGame = [] {
        if (GameScene* level = GameScene::Instance()) level->PauseGame();
    };
    hud.showGameOver = [] {
        if (GameScene* level = GameScene::Instance()) level->ShowGameOver();
    };
    hud.showFirstSongPanel = [] {
        if (InGameTutorialWnd::Exist())
            InGameTutorialWnd::Instance()->ShowFirstSongPanel();
        else
            GlobalFunc::LoadScene("Home");
    };
    TutorialManager::Instance().openPlayGameWnd = [] {
        if (GameScene* level = GameScene::Instance()) OpenPlayGameWnd(*level);
    };
}

void TutorialEnd(GameScene& level) {
    const ScoreController& sc = ScoreController::Instance();
    const bool many = sc.MissCount > kTutorialManyMisses;
    const std::string type = many ? "notbad" : "awesome";
    AnalyticHelper::FireEvent(Event_Type::show_tutorial_replay, {{"type", type}});
    // The dialog outlives this call, so the replay callback goes through this reference and starts
    // nothing if the scene is gone.
    const Ref<GameScene> owner = &level;
    // The box localizes its message itself; title and buttons come as texts.
    GlobalFunc::ShowChooseBoxWithBlur(
        UILocalization::Name(many ? "Tutorial_3" : "Tutorial_4"), "Tutorial_15",
        UILocalization::Name("Tutorial_14"), UILocalization::Name("Quit"),
        [owner, type](Object*) {
            GlobalFunc::HideTips();
            // The lesson's data is set again before the replay routine starts, so the new run
            // begins with it.
            TutorialManager::Instance().SetData();
            AnalyticHelper::FireEvent(Event_Type::btn_tutorial_replay, {{"type", type}});
            if (GameScene* again = owner.get()) startRoutine(*again, again->ReplayGameCoroutine());
        },
        [type](Object*) {
            GlobalFunc::HideTips();
            // A value of 1 continues to the first-song panel without touching the need-tutorial
            // flag; otherwise the flag is cleared first and Home is loaded.
            if (DataManager::FirstTutorial() == 1) {
                HudLinks::Get().ShowFirstSongPanel();
            } else {
                DataManager::SetNeedTutorial(0);
                GlobalFunc::LoadScene("Home");
            }
            AnalyticHelper::FireEvent(Event_Type::btn_tutorial_quit, {{"type", type}});
        },
        true);
    GlobalFunc::SetTips(UILocalization::Name("Tutorial_16"));
}

}  // namespace LevelLinks
}  // namespace qv::game
