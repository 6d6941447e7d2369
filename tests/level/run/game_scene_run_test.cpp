// The running level: the clock kept on the music, pause and resume, the run
// end and the revive rewind.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "../run_state_probe.h"
#include "core/gold_finger_manager.h"
#include "core/messages.h"
#include "data/data_manager.h"
#include "level/hud/level_payloads.h"
#include "level/run/game_scene.h"
#include "level/run/music_sync.h"
#include "level/run/scene_controller.h"
#include "level/scenery/camera_shake.h"
#include "level/scenery/prefab_lightmap_data.h"
#include "level/scenery/register_scenery_components.h"
#include "platform/render/mesh_renderer.h"
#include "run_fixture.h"
#include "services/device/vibration.h"
#include "services/open_ad_manager.h"

namespace qv::game::test {
namespace {

SceneInitData tapsAndStars() {
    SceneInitData data;
    data.sceneName = "ForestMorning";
    data.playerSpeed = 20;
    data.groundSpeed = 10;
    data.noteDataList = {chartRow(1, 1000), chartRow(2, 5000, 0, "S"), chartRow(1, 9000, 0, "S"),
                         chartRow(2, 12000, 0, "S"), chartRow(1, 20000)};
    return data;
}

// A run's reset reads the weapon's and the scenes' buffs: the game's own tables.
void addBuffTables(RunGame& game) {
    for (const char* table : {"WeaponData.txt", "BuffData.txt"}) {
        std::ifstream in(std::string(QV_SOURCE_DIR) + "/content/Tables/" + table);
        std::stringstream text;
        text << in.rdbuf();
        game.write(game.package / "Tables" / table, text.str());
    }
}

void runFor(RunGame& game, float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) game.world.step(1.0 / 60);
}

TEST(MusicSync, TimeScaleByError) {
    struct Case {
        float err, current, expected;
        bool keepFastForward;
    };
    const Case cases[] = {{0.04f, 1.2f, 1, false}, {-0.04f, 0.9f, 1, false},
                          {-0.1f, 1, 1.1f, false}, {-0.3f, 1, 1.2f, false},
                          {-0.5f, 1, 1.2f, false}, {-0.6f, 1, 1.3f, false},
                          {0.1f, 1, 0.9f, false},  {0.1f, 10, 10, true}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MusicSync::TimeScaleFor(c.err, c.current, c.keepFastForward), c.expected)
            << c.err;
}

// A 300 ms stall leaves the game clock behind the music; the time scale
// brings it back within 50 ms, and it stays there.
TEST(MusicSync, GameClockCatchesUpAfterAStall) {
    const float frame = 1.0f / 60;
    float music = 0, game = 0, scale = 1;
    float caughtUpAt = -1;
    for (int i = 0; i < 60 * 20; ++i) {
        const float now = static_cast<float>(i) * frame;
        music += frame;
        // At 5 s the frame thread stalls: the music plays on 0.3 s unseen.
        if (i == 60 * 5) music += 0.3f;
        game += frame * scale;
        const float err = game - music;
        scale = MusicSync::TimeScaleFor(err, scale, false);
        if (now > 5 && caughtUpAt < 0 && std::abs(err) <= MusicSync::kTolerance) caughtUpAt = now;
        if (caughtUpAt >= 0) {
            EXPECT_LE(std::abs(err), MusicSync::kTolerance) << now;
        }
    }
    ASSERT_GE(caughtUpAt, 0);
    EXPECT_LT(caughtUpAt, 5 + 3.0f);
}

TEST(GameSceneRun, TimeScaleReturnsToOneAtPauseAndAtDestruction) {
    RunGame game;
    addBuffTables(game);
    GameScene* level = SceneController::InitGameScene("none", tapsAndStars());
    ASSERT_TRUE(level);
    game.world.setTimeScale(1.3f);
    level->PauseGame();
    EXPECT_FLOAT_EQ(game.world.time().timeScale, 1);
    EXPECT_TRUE(level->State().isPause);
    EXPECT_FALSE(level->State().IsPlaying);
    game.world.setTimeScale(0.9f);
    game.world.destroyImmediate(level->object());
    EXPECT_FLOAT_EQ(game.world.time().timeScale, 1);
}

TEST(GameSceneRun, DebugKeysActInARunAndAreDroppedOutsideOne) {
    RunGame game;
    addBuffTables(game);
    GameScene* level = SceneController::InitGameScene("none", tapsAndStars());
    ASSERT_TRUE(level);
    runFor(game, 3);
    // Outside a run a key is dropped, not kept for the next one.
    RunStateProbe::of(*level).IsPlaying = false;
    level->OnDebugKey("D");
    runFor(game, 0.1f);
    RunStateProbe::of(*level).IsPlaying = true;
    runFor(game, 0.1f);
    EXPECT_FALSE(level->State().isInvincible);
    level->OnDebugKey("D");
    level->OnDebugKey("G");
    game.world.step(1.0 / 60);
    EXPECT_TRUE(level->State().isInvincible);
    EXPECT_TRUE(GoldFingerManager::Instance().isSpeedModify);
    EXPECT_FLOAT_EQ(game.world.time().timeScale, 10);
    level->OnDebugKey("F");
    level->OnDebugKey("H");
    game.world.step(1.0 / 60);
    EXPECT_FALSE(level->State().isInvincible);
    EXPECT_FALSE(GoldFingerManager::Instance().isSpeedModify);
    // A: the run pauses and its end sequence starts.
    level->OnDebugKey("A");
    game.world.step(1.0 / 60);
    EXPECT_TRUE(level->State().isPause);
    EXPECT_FALSE(level->State().IsPlaying);
}

// P bumps the camera once it has shaken (the shake is switched on by the
// first judged touch); M hands the scenery its stored lighting again.
TEST(GameSceneRun, DebugKeysShakeTheCameraAndReloadTheLighting) {
    RunGame game;
    addBuffTables(game);
    GameScene* level = SceneController::InitGameScene("none", tapsAndStars());
    ASSERT_TRUE(level);
    runFor(game, 3);
    RunStateProbe::of(*level).IsPlaying = true;

    CameraShake& shake = game.world.create("Camera").addComponent<CameraShake>();
    shake.ShakeType = CameraShake::kTuningShakeType;
    level->mCameraShake = &shake;
    shake.setEnabled(false);
    level->OnDebugKey("P");
    game.world.step(1.0 / 60);
    EXPECT_FLOAT_EQ(shake.shake, 0);
    shake.setEnabled(true);
    level->OnDebugKey("P");
    game.world.step(1.0 / 60);
    EXPECT_GT(shake.shake, 0);

    Object& rock = game.world.create("Rock");
    auto& renderer = game.world.create("Face", &rock).addComponent<MeshRenderer>();
    auto& baked = rock.addComponent<PrefabLightmapData>();
    baked.entry(0).renderer = &renderer;
    baked.entry(0).lightmapIndex = 1;
    game.world.step(1.0 / 60);
    ASSERT_TRUE(lightmapOf(renderer));
    EXPECT_EQ(lightmapOf(renderer)->lightmapIndex, 1);
    baked.entry(0).lightmapIndex = 3;
    level->OnDebugKey("M");
    game.world.step(1.0 / 60);
    EXPECT_EQ(lightmapOf(renderer)->lightmapIndex, 3);
}

TEST(GameSceneRun, ASecondResumeReplacesTheFirst) {
    RunGame game;
    addBuffTables(game);
    GameScene* level = SceneController::InitGameScene("none", tapsAndStars());
    ASSERT_TRUE(level);
    runFor(game, 3);  // the set-up and the reset's lowered camera are done
    RunStateProbe::of(*level).isFirstStart = false;  // as after the first start's fly-in
    RunStateProbe::of(*level).isEnd = false;         // the run that started alone lost its one life
    level->PauseGame();
    level->OnResumeGame();
    runFor(game, 2);
    level->OnResumeGame();
    runFor(game, 1.5f);  // the first countdown would be over by now
    EXPECT_FALSE(level->State().IsPlaying);
    runFor(game, 2);
    EXPECT_TRUE(level->State().IsPlaying);
}

TEST(GameSceneRun, TheLastLifeLostEndsTheRunOnceAndALaterLossIsIgnored) {
    RunGame game;
    addBuffTables(game);
    GameScene* level = SceneController::InitGameScene("none", tapsAndStars());
    ASSERT_TRUE(level);
    int pauseButtonOff = 0;
    GlobalFunc::addListener(
        EMessageType::LevelActivePauseBtn, kFilterLevel, &pauseButtonOff,
        [&](const Message& m) { pauseButtonOff += m.get<Shown>() && !m.get<Shown>()->on; },
        ListenerTiming::Immediate);
    RunStateProbe::of(*level).IsPlaying = true;
    // A life lost with lives left goes on; the last one ends the run.
    level->run().emit(LifeLost{1, 3, false});
    level->ReadRunEvents();
    EXPECT_FALSE(level->State().isEnd);
    level->run().emit(LifeLost{0, 3, false});
    level->ReadRunEvents();
    EXPECT_TRUE(level->State().isEnd);
    EXPECT_FALSE(level->State().IsPlaying);
    level->run().emit(LifeLost{0, 3, true});
    level->ReadRunEvents();
    EXPECT_EQ(pauseButtonOff, 1);
    GlobalFunc::removeListeners(&pauseButtonOff);
}

TEST(GameSceneRun, RunEndAndResetEndARoundTransition) {
    RunGame game;
    addBuffTables(game);
    game.setMode(2);
    GameScene* level = SceneController::InitGameScene("none", tapsAndStars());
    ASSERT_TRUE(level);
    RunStateProbe::of(*level).IsPlaying = true;
    level->InfinityTransition();
    EXPECT_TRUE(level->State().isTransition);
    level->ResetPlay();
    EXPECT_FALSE(level->State().isTransition);
    RunStateProbe::of(*level).IsPlaying = true;
    level->InfinityTransition();
    level->FinishLevel();
    EXPECT_FALSE(level->State().isTransition);
    runFor(game, 4);
    EXPECT_EQ(level->State().round, 0);  // no round started after the end
}

TEST(GameSceneRun, ReviveBeforeTheSongStartRewindsToZero) {
    RunGame game;
    addBuffTables(game);
    GameScene* level = SceneController::InitGameScene("none", tapsAndStars());
    ASSERT_TRUE(level);
    runFor(game, 0.5f);
    level->ChooseDifficulty();
    RunStateProbe::of(*level).CheckPointTime = -1.5f;  // a death 0.5 s into the run, rewound by 2 s
    level->Revive();
    EXPECT_FLOAT_EQ(level->State().mPassedTime, 0);
    ASSERT_TRUE(level->mRoadPath);
    EXPECT_FLOAT_EQ(level->mRoadPath->PosTimer(), 0);
}

// Falling far past the checkpoint: the road units of the place of the fall
// go, and the road is laid again from around the checkpoint.
TEST(GameSceneRun, ReviveLaysTheRoadUnitsAgainAroundTheCheckpoint) {
    RunGame game;
    addBuffTables(game);
    registerSceneryComponents();
    game.write(game.package / "SceneObject" / "TestRoad.xml",
               "<template><object name=\"TestRoad\"><RoadUnit mLenth=\"30\"/></object></template>");
    game.world.create("RoadUnitParent");
    GameScene* level = SceneController::InitGameScene("none", tapsAndStars());
    ASSERT_TRUE(level && level->mRoadPath);
    level->ChooseDifficulty();
    RunPathController& path = *level->mRoadPath;
    path.InitRoadUnit({"SceneObject/TestRoad"});
    ASSERT_EQ(path.roadUnits.roadUnits().size(), 1u);
    const RoadUnitCreator& units = path.roadUnits.roadUnits().begin()->second;

    path.SetStartTime(15);  // 300 units in, at 20 units/s
    path.LoadRoad();
    ASSERT_FALSE(units.placedZ().empty());
    EXPECT_GT(units.placedZ().front(), 200);

    RunStateProbe::of(*level).CheckPointTime = 3;  // back to 60 units
    level->Revive();
    const std::vector<float> z = units.placedZ();
    ASSERT_FALSE(z.empty());
    EXPECT_FLOAT_EQ(z.front(), 0);
    EXPECT_FLOAT_EQ(z.back(), 240);
    EXPECT_EQ(z.size(), 9u);
}

TEST(GameSceneRun, HitsVibrateThroughTheDeviceUnderThePlayersSetting) {
    RunGame game;
    addBuffTables(game);
    std::vector<int> pulses;  // milliseconds handed to the device
    Vibration::state().vibrator = [&](int ms) {
        pulses.push_back(ms);
        return true;
    };
    GameScene* level = SceneController::InitGameScene("none", tapsAndStars());
    ASSERT_TRUE(level);
    runFor(game, 0.5f);
    ASSERT_TRUE(Vibration::state().enabled);  // the set-up let vibration through
    EXPECT_TRUE(Vibration::state().inited);
    level->Vibrate(false, false);  // a single note
    level->Vibrate(true, false);   // a double note waits for its partner...
    level->Vibrate(true, false);   // ...which came in time: one strong pulse
    EXPECT_EQ(pulses, (std::vector<int>{23, 45}));
    DataManager::SetIsVibrate(0);
    level->Vibrate(false, false);
    EXPECT_EQ(pulses.size(), 2u);
}

TEST(GameSceneRun, GameOverEndsTheFirstLevelOfTheInstall) {
    RunGame game;
    addBuffTables(game);
    GameScene* level = SceneController::InitGameScene("none", tapsAndStars());
    ASSERT_TRUE(level);
    ASSERT_TRUE(OpenAdManager::IsFirstInGame());
    level->ShowGameOver();
    EXPECT_FALSE(OpenAdManager::IsFirstInGame());
}

}  // namespace
}  // namespace qv::game::test
