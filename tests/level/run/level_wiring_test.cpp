// The level as the game builds it finds everything it looks up: every scene
// builds and starts without a missing template, child or scene object, every
// link the run calls is set by the game's own wiring, the run's events find
// their readers, the runner's effects
// take the scene's colours, and the scene buffs find their scenery.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "../../core/startup_fixture.h"
#include "../run_state_probe.h"
#include "core/messages.h"
#include "core/missing_lookup.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "flow/global_func.h"
#include "level/character/player.h"
#include "level/character/player_effect.h"
#include "level/character/rotator.h"
#include "level/character/unit_info.h"
#include "level/hud/hud_run.h"
#include "level/hud/level_payloads.h"
#include "level/judge/scene_buffs.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/run/note_point.h"
#include "level/scenery/color_controller.h"
#include "level/tutorial/tutorial_manager.h"
#include "platform/anim/animator.h"
#include "platform/render/material.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"

namespace qv::game::test {
namespace {

const fs::path kBuilt = QV_BUILT_CONTENT;

// Every name in `missing` is a fault of the level named by `where`.
void expectNothingMissing(const std::set<std::string>& missing, const std::string& where) {
    for (const std::string& name : missing) ADD_FAILURE() << where << ": " << name << " is missing";
}

// Home with the library open, then song `songId` on scene `sceneId` built
// and reset, waiting for the pre-level window.
bool buildLevel(StartedGame& game, int songId, int sceneId) {
    if (!game.app || !game.runToLibrary()) return false;
    DataManager::SetNeedTutorial(0);
    Util::QuickPlay(songId);
    if (SongData* song = DataManager::PlaySong().get()) song->Scene = sceneId;
    return game.runUntil(
        [] { return GameScene::Instance() && GameScene::Instance()->State().isFeverInited; }, 30);
}

// The built level started and played for `seconds`.
bool startLevel(StartedGame& game, int songId, int sceneId, double seconds) {
    if (!buildLevel(game, songId, sceneId)) return false;
    GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::LevelStart);
    game.run(seconds);
    return true;
}

struct SceneCase {
    int scene;
    int song;  // a catalogue song of the scene, or song 1001 dressed in it
};
const SceneCase kScenes[] = {{2001, 1001}, {2002, 1001}, {2003, 1003}, {2004, 1001}, {2005, 1002},
                             {2006, 1001}, {2007, 1001}, {2008, 1001}, {2009, 1012}, {2010, 1001},
                             {2011, 1013}, {2012, 1007}, {2013, 1001}, {2014, 1001}};

TEST(LevelWiring, EverySceneFindsWhatItsLevelLooksUp) {
    for (const SceneCase& c : kScenes) {
        SCOPED_TRACE(c.scene);
        Scratch data;
        StartedGame game(data.path(), kBuilt);
        ASSERT_TRUE(startLevel(game, c.song, c.scene, 8));
        const std::set<std::string> missing = missedLookups();
        expectNothingMissing(missing, "scene " + std::to_string(c.scene));
    }
}

TEST(LevelWiring, EveryHookTheRunCallsIsSetByTheGame) {
    Scratch data;
    StartedGame game(data.path(), kBuilt);
    ASSERT_TRUE(buildLevel(game, 1001, 2001));
    const ThemeParticleHooks& theme = PlayerEffect::themeHooks();
    // The windows read this level's run, and the lesson can open the pre-level window.
    EXPECT_EQ(HudRun::Current(), &GameScene::Instance()->HudSource());
    EXPECT_TRUE(TutorialManager::Instance().openPlayGameWnd)
        << "tutorial openPlayGameWnd is not set";
    // The colour theme's hooks: the scenery's controller offers them.
    std::set<std::string> missing;
    if (!theme.exists || !theme.addParticle || !theme.addTest || !theme.removeParticle ||
        !theme.clearTest)
        missing.insert("hook ColorController theme colours");
    expectNothingMissing(missing, "the level");
}

// A press through the run model, the call the frame loop makes, on the
// built level: the note is judged, its object answers the hit and goes back
// to the pool, and the Perfect's flyer reaches the HUD's fever gauge.
TEST(LevelWiring, APressOnTheBuiltLevelReachesTheNoteObjectsAndTheFeverGauge) {
    Scratch data;
    StartedGame game(data.path(), kBuilt);
    ASSERT_TRUE(startLevel(game, 1001, 2001, 0));
    GameScene& level = *GameScene::Instance();
    std::vector<NotePoint>* notes = level.run().notes();
    ASSERT_TRUE(notes && !notes->empty());
    const auto first = std::find_if(notes->begin(), notes->end(), [](const NotePoint& n) {
        return n.mType == NotePointType::Normal && !n.IsLongPress();
    });
    ASSERT_NE(first, notes->end());
    NotePoint& note = *first;
    ASSERT_TRUE(
        game.runUntil([&] { return level.State().mPassedTime >= note.beginTime - 0.01f; }, 30));
    ASSERT_TRUE(note.mObject) << "the note has no object on the road";
    const ObjectId object = note.mObject;
    auto& pool = game.app->world().service<ObjectPool>();
    const int before = ScoreController::Instance().score;
    level.run().touch(note.line, NotePoint::kPhaseBegan, level.State().mPassedTime);
    EXPECT_EQ(note.beatState, NoteBeatState::Perfect);
    EXPECT_EQ(ScoreController::Instance().score - before, ConstantData::Perfect_Score);
    EXPECT_EQ(ScoreController::Instance().perfectNumToActiveFever(), 0);
    game.run(0.1);
    EXPECT_FALSE(pool.isSpawned(object)) << "the hit note object stayed on the road";
    ASSERT_TRUE(
        game.runUntil([] { return ScoreController::Instance().perfectNumToActiveFever() > 0; }, 4))
        << "the Perfect's flyer never reached the fever gauge";
}

// Notes left untouched on the built level cost its lives, one a miss, and
// the last one ends the run: the driver reads the model's LifeLost, and the
// lives are still told on the bus for listeners outside the level.
TEST(LevelWiring, UntouchedNotesOnTheBuiltLevelTakeItsLivesAndTheLastEndsTheRun) {
    Scratch data;
    StartedGame game(data.path(), kBuilt);
    ASSERT_TRUE(buildLevel(game, 1001, 2001));
    std::vector<std::string> told;
    GlobalFunc::addListener(
        EMessageType::LevelReduceHp, kFilterLevel, &told,
        [&](const Message& m) {
            if (const auto* lives = m.get<LivesText>()) told.push_back(lives->text);
        },
        ListenerTiming::Immediate);
    GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::LevelStart);
    GameScene& level = *GameScene::Instance();
    const int total = ScoreController::Instance().TotalLifeNum();
    ASSERT_GE(total, 1);
    ASSERT_TRUE(game.runUntil([&] { return level.State().isEnd; }, 60))
        << "the run went on with its lives gone";
    EXPECT_FALSE(level.State().isSuccess);
    EXPECT_EQ(ScoreController::Instance().lifeNum(), 0);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "0/" + std::to_string(total));
    GlobalFunc::removeListeners(&told);
}

// The results' replay reaches the built level with its mode: the same
// song again, or in hard mode.
TEST(LevelWiring, AReplayAsksTheBuiltLevelForItsMode) {
    Scratch data;
    StartedGame game(data.path(), kBuilt);
    ASSERT_TRUE(startLevel(game, 1001, 2001, 1));
    GameScene& level = *GameScene::Instance();
    ASSERT_TRUE(level.State().bGameStart);
    GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::LevelRePlay, ReplayMode{false});
    EXPECT_FALSE(level.State().bGameStart) << "the replay never reached the level";
    EXPECT_NE(DataManager::PlaySong()->ModeType(), 1);
    GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::LevelRePlay, ReplayMode{true});
    EXPECT_EQ(DataManager::PlaySong()->ModeType(), 1);
}

TEST(LevelWiring, TheRunnersEffectsTakeTheScenesColoursAndGiveThemBack) {
    Scratch data;
    StartedGame game(data.path(), kBuilt);
    ASSERT_TRUE(buildLevel(game, 1001, 2001));
    GameScene& level = *GameScene::Instance();
    ASSERT_TRUE(level.mColorController && level.mPlayer);
    UnitInfo* info = level.mPlayer->GetUnitInfo();
    ASSERT_TRUE(info && info->playerEffect);
    const PlayerEffect& fx = *info->playerEffect;
    const ColorController& colours = *level.mColorController;
    const auto holds = [](const std::vector<Ref<ParticleSystem>>& list, const ParticleSystem* p) {
        return std::any_of(list.begin(), list.end(),
                           [p](const Ref<ParticleSystem>& r) { return r.get() == p; });
    };
    int themed = 0;
    for (const auto& beat : fx.beatEffect)
        themed += beat && holds(colours.partycleList, beat.get());
    for (const auto& boss : fx.bossExplodeEffect)
        themed += boss && holds(colours.partycleList, boss.get());
    std::set<std::string> missing;
    // Four beat bursts and two boss explosions, and the two Perfect rings.
    if (themed != 6 || colours.testList.size() < 2)
        missing.insert("runner effects take the theme colours");
    expectNothingMissing(missing, "scene 2001");
    ASSERT_TRUE(missing.empty());
    // The rig going gives them back.
    const ParticleSystem* beat = fx.beatEffect[0].get();
    game.app->world().destroyImmediate(fx.object());
    EXPECT_FALSE(holds(colours.partycleList, beat));
    EXPECT_TRUE(colours.testList.empty());
}

TEST(LevelWiring, TheSceneBuffsFindTheirSceneryOnTheBuiltLevel) {
    std::set<std::string> missing;
    for (const SceneCase c :
         {SceneCase{2009, 1012}, SceneCase{2011, 1013}, SceneCase{2013, 1001}}) {
        SCOPED_TRACE(c.scene);
        Scratch data;
        StartedGame game(data.path(), kBuilt);
        ASSERT_TRUE(startLevel(game, c.song, c.scene, 1));
        const ScoreController& score = ScoreController::Instance();
        for (int id : SceneBuffIds(c.scene)) {
            const Buff* buff = score.FindBuff(id);
            ASSERT_TRUE(buff) << "buff " << id << " of scene " << c.scene;
            bool found = false;
            if (dynamic_cast<const CameraMoveBuff*>(buff)) {
                // Its backdrop hangs on the runner once found.
                const GameScene* level = GameScene::Instance();
                UnitInfo* info = level && level->mPlayer ? level->mPlayer->GetUnitInfo() : nullptr;
                found = info && info->object().find("BackGroundForCameraMotion/hexagonBG");
            } else if (const auto* lights = dynamic_cast<const RandomShowWithBpmBuff*>(buff)) {
                found =
                    !lights->randShowObj.empty() && !lights->objList2.empty() && lights->rotator;
            } else if (const auto* rings = dynamic_cast<const PlayAnimationWithBpmBuff*>(buff)) {
                found = !rings->particleSystemIdleTypeObjs.empty() &&
                        rings->particleSystemIdleTypeObjs.size() ==
                            rings->particleSystemActionTypeObjs.size();
            }
            if (!found) missing.insert("scene buff " + std::to_string(id) + " finds its scenery");
        }
    }
    expectNothingMissing(missing, "the scene buffs");
}

// The beat lights of scene 2011 on the built level: hidden on a hide beat,
// at least three groups shown on a show beat, the spin reversed when the
// switchable scenery turns on, and everything faded out by a miss.
TEST(LevelWiring, TheBeatLightsFadeTheSceneryOnAlternateBeats) {
    Scratch data;
    StartedGame game(data.path(), kBuilt);
    ASSERT_TRUE(startLevel(game, 1013, 2011, 0.5));
    ScoreController& score = ScoreController::Instance();
    auto* lights = dynamic_cast<RandomShowWithBpmBuff*>(const_cast<Buff*>(score.FindBuff(9001)));
    ASSERT_TRUE(lights);
    ASSERT_FALSE(lights->randShowObj.empty()) << "scene buff 9001 finds no scenery";
    const auto shownCount = [&] {
        int n = 0;
        for (const MaterialGroup& group : lights->randShowObj)
            n += !group.empty() && group.front()->color().a > 0.99f;
        return n;
    };
    lights->randShow = false;
    score.TriggerBuff(BuffTriggerType::BpmEvent, nullptr);  // a hide beat
    game.run(0.2);
    EXPECT_EQ(shownCount(), 0);
    score.TriggerBuff(BuffTriggerType::BpmEvent, nullptr);  // a show beat
    game.run(0.2);
    EXPECT_GE(shownCount(), RandomShowWithBpmBuff::kLeastShown);
    ASSERT_TRUE(lights->rotator);
    const float spin = lights->rotator->speed.y;
    RunStateProbe::of(*GameScene::Instance()).ObjcetActiveBoolean =
        !lights->lastObjcetActiveBoolean;
    score.TriggerBuff(BuffTriggerType::BpmEvent, nullptr);
    EXPECT_FLOAT_EQ(lights->rotator->speed.y, -spin);
    score.TriggerBuff(BuffTriggerType::GameOver, nullptr);
    game.run(0.2);
    EXPECT_EQ(shownCount(), 0);
}

// The camera buff of scene 2009 on the built level: its backdrop hangs on
// the runner, and both holds pulse the hexagon in a loop until both end.
TEST(LevelWiring, TheCameraBuffHangsItsBackdropOnTheRunner) {
    Scratch data;
    StartedGame game(data.path(), kBuilt);
    ASSERT_TRUE(startLevel(game, 1012, 2009, 0.5));
    GameScene& level = *GameScene::Instance();
    ASSERT_TRUE(ScoreController::Instance().FindBuff(9000));
    UnitInfo* info = level.mPlayer ? level.mPlayer->GetUnitInfo() : nullptr;
    ASSERT_TRUE(info);
    Object* backdrop = info->object().find("BackGroundForCameraMotion");
    ASSERT_TRUE(backdrop) << "scene buff 9000 finds no scenery";
    Object* hexagon = backdrop->find("hexagonBG");
    ASSERT_TRUE(hexagon && hexagon->getComponent<Animator>());
    level.HexagonScale(false, true);
    game.run(0.1);
    EXPECT_EQ(hexagon->getComponent<Animator>()->currentState(0).name, "YaoGun3");
    level.HexagonScale(true, false);
    game.run(0.1);
    EXPECT_EQ(hexagon->getComponent<Animator>()->currentState(0).name, "YaoGun2");
}

}  // namespace
}  // namespace qv::game::test
