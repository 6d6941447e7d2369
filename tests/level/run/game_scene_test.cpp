// The level driver's preparation of a chart and its speeds by mode.

#include <gtest/gtest.h>

#include <ostream>

#include "../run_state_probe.h"
#include "core/gold_finger_manager.h"
#include "data/constant_data.h"
#include "level/run/game_scene.h"
#include "level/run/run_path_controller.h"
#include "level/run/scene_controller.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_render_components.h"
#include "platform/scene/object.h"
#include "run_fixture.h"

namespace qv::game::test {
namespace {

// Three stars at 20 s, 50 s and 90 s among taps, a hold boss and a bomb.
std::vector<NoteData> starChart() {
    // Times are given in milliseconds and come back as seconds in the checks. The tests depend on
    // the row order: index 1 is the first star and index 2 the boss. The closing tap at 100000
    // sets the end time of 100, so the stars fall at 0.2, 0.5 and 0.9 of the song.
    return {chartRow(1, 1000),
            chartRow(2, 20000, 0, "S"),
            chartRow(1, 30000, 32000, "", "L4"),
            chartRow(128, 50000, 0, "S"),
            chartRow(384, 90000, 0, "S"),
            chartRow(1, 100000)};
}

// Both charts hold the same rows, so results that differ between normal and hard come from the
// mode and its speed, not from the notes.
SceneInitData initData() {
    SceneInitData data;
    data.sceneName = "ForestMorning";
    data.playerSpeed = 20;
    data.groundSpeed = 10;
    data.noteDataList = starChart();
    data.hardNoteDataList = starChart();
    return data;
}

TEST(GameSceneChart, ActionTokensBecomeTimelines) {
    RunGame game;
    GameScene level;
    std::vector<NoteData> chart;
    // Rows start one second apart, the first at 1 s, so a token's place in this list gives its
    // time: S3 is ninth and lands at 9 s.
    for (const char* action : {"C", "C", "C", "C", "C3", "G", "G2", "S0", "S3", "C0", "G0"})
        chart.push_back(chartRow(1, 1000.0f * static_cast<float>(chart.size() + 1), 0, "", action));
    level.InitNoteData(chart);
    std::vector<int> colours;
    // Only the six C tokens land in this list, in chart order: four bare C give 1, 2, 0, 1, then
    // C3 gives 2 and C0 gives 0.
    for (const Time_Boolean& entry : level.colorTimeList) colours.push_back(entry.index);
    // Unnumbered colour tokens cycle sets 2, 3, 1, 2 (indices one less);
    // numbers count from 1, and a 0 still names the first.
    EXPECT_EQ(colours, (std::vector<int>{1, 2, 0, 1, 2, 0}));
    // G, G2 and G0 give 0, 1 and 0: a bare G and a zero both pick the first object.
    ASSERT_EQ(level.cameraObjTimeList.size(), 3u);
    EXPECT_EQ(level.cameraObjTimeList[0].index, 0);
    EXPECT_EQ(level.cameraObjTimeList[1].index, 1);
    EXPECT_EQ(level.cameraObjTimeList[2].index, 0);
    ASSERT_EQ(level.ObjectActiveTimeList.size(), 2u);
    // S0 switches the objects on and S3 switches them off.
    EXPECT_TRUE(level.ObjectActiveTimeList[0].isAcitve);
    EXPECT_FALSE(level.ObjectActiveTimeList[1].isAcitve);
    EXPECT_FLOAT_EQ(level.ObjectActiveTimeList[1].time, 9);
}

TEST(GameSceneChart, MirrorFollowsTheDrawAndFlipsInPlace) {
    RunGame game;
    GameScene level;
    std::vector<NoteData> chart{chartRow(128, 1000), chartRow(384, 2000),
                                chartRow(1, 3000, 0, "S")};
    // The copy must be taken before InitNoteData, which advances the shared generator; a later
    // copy would predict the wrong draw.
    Random expected = game.random;  // the draw InitNoteData is about to make
    const bool mirrored = expected.range(0, 100) >= 51;
    level.InitNoteData(chart);
    // InitNoteData changes the caller's own rows. A mirror turns 128 into 2 and 384 into 1, and
    // after that 1 and 2 swap.
    EXPECT_EQ(chart[0].Line, mirrored ? 2 : 128);
    // The one star at 3 s follows a leading 0, so star times start at index 1.
    EXPECT_EQ(level.State().starPos, (std::vector<float>{0, 3}));
    // Each mirror swaps the lanes of the shared rows.
    level.SwitchNotePos();
    level.SwitchNotePos();
    // Two mirrors do not restore the raw value. Undrawn, 128 goes to 2 and then 1; already
    // mirrored, it goes from 2 to 1 and back to 2.
    EXPECT_EQ(chart[0].Line, mirrored ? 2 : 1);
    EXPECT_EQ(chart[1].Line, mirrored ? 1 : 2);
}

TEST(GameSceneChart, BossesMoveLaterByTheFrontDistance) {
    RunGame game;
    GameScene level;
    level.normalSpeed = 20;
    level.hardSpeed = 35;
    level.normalNoteData = starChart();
    level.hardNoteData = starChart();
    level.ProcessNoteData();
    // Scene 2001's front distance is 1.5 units.
    EXPECT_FLOAT_EQ(level.normalNoteData[2].StartTime, 30 + 1.5f / 20);
    // The delay is distance over speed, so the faster chart shifts less: 1.5 / 35 is about 0.043
    // s, against 0.075 s at speed 20.
    EXPECT_FLOAT_EQ(level.hardNoteData[2].StartTime, 30 + 1.5f / 35);
    EXPECT_FLOAT_EQ(level.normalNoteData[1].StartTime, 20);
}

struct ModeCase {
    // 0 is normal, 1 hard and 2 endless.
    int mode;
    // 0 leaves the speed to the mode.
    float override;  // GoldFingerManager::playerSpeed
    float runSpeed, deltaSpeed;
    // Star times as fractions. Modes 0 and 1 divide by the end time, 20 / 100 = 0.2, while mode 2
    // measures against 140, where its last star sits at exactly 1.
    float stars[3];
    float lastStarTime;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ModeCase to name the failing case readably.
void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << "mode " << c.mode << " override " << c.override;
}

class GameSceneModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(GameSceneModes, ChooseDifficultySetsSpeedsAndStars) {
    RunGame game;
    const ModeCase& c = GetParam();
    game.setMode(c.mode);
    // Written even when it is 0, because the manager is a singleton and could still hold another
    // case's override.
    GoldFingerManager::Instance().playerSpeed = c.override;
    GameScene* level = SceneController::InitGameScene("none", initData());
    ASSERT_TRUE(level);
    level->ChooseDifficulty();
    EXPECT_FLOAT_EQ(level->State().mRunSpeed, c.runSpeed);
    EXPECT_FLOAT_EQ(level->State().deltaSpeed, c.deltaSpeed);
    for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(level->State().fixedData.starValue[k], c.stars[k]) << k;
    EXPECT_FLOAT_EQ(level->State().fixedData.lastStarTime, c.lastStarTime);
    // The end stays at the last row's 100 s in each mode, even where lastStarTime is 140.
    EXPECT_FLOAT_EQ(level->GetEndPointTime(), 100);
    ASSERT_TRUE(level->mRoadPath);
    // The path keeps its own copy of the speed, which has to agree with the run state.
    EXPECT_FLOAT_EQ(level->mRoadPath->defaultSpeed, c.runSpeed);
}

TEST(GameSceneDifficulty, WithoutAHardChartTheNormalOnePlaysAndTheSavedModeStays) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        RunGame game;
        game.setMode(mode);
        SceneInitData data = initData();
        // The chart must be emptied before data is moved into the scene.
        data.hardNoteDataList.clear();
        GameScene* level = SceneController::InitGameScene("none", std::move(data));
        ASSERT_TRUE(level);
        level->ChooseDifficulty();
        EXPECT_FLOAT_EQ(level->State().mRunSpeed, 20);
        EXPECT_FLOAT_EQ(level->State().deltaSpeed, 0);
        // The fallback affects this run only; the player's chosen mode is not overwritten.
        EXPECT_EQ(DataManager::PlaySong()->ModeType(), mode);
    }
}

// An override of 50 replaces both 20 and 35 but leaves the star fractions alone, since those come
// from times and not from speed.
INSTANTIATE_TEST_SUITE_P(Modes, GameSceneModes,
                         ::testing::Values(ModeCase{0, 0, 20, 0, {0.2f, 0.5f, 0.9f}, 90},
                                           ModeCase{1, 0, 35, 0, {0.2f, 0.5f, 0.9f}, 90},
                                           ModeCase{
                                               2, 0, 35, 5.25f, {50.0f / 140, 90.0f / 140, 1}, 140},
                                           // A speed override holds in every mode.
                                           ModeCase{0, 50, 50, 0, {0.2f, 0.5f, 0.9f}, 90},
                                           ModeCase{1, 50, 50, 0, {0.2f, 0.5f, 0.9f}, 90}));

TEST(GameSceneSpeed, ResetRunSpeedChangesTheHitTimeOnlyForANewSpeed) {
    RunGame game;
    GameScene level;
    RunStateProbe::of(level).mRunSpeed = 20;
    // A marker value unlike 1.75 / 20 = 0.0875, so a recalculation at the unchanged speed would
    // show.
    ConstantData::Note_Hit_Immediately_Time() = 0.01f;
    level.ResetRunSpeed(20, false);
    EXPECT_FLOAT_EQ(ConstantData::Note_Hit_Immediately_Time(), 0.01f);
    level.ResetRunSpeed(35, false);
    EXPECT_FLOAT_EQ(level.State().mRunSpeed, 35);
    EXPECT_FLOAT_EQ(ConstantData::Note_Hit_Immediately_Time(), 1.75f / 35);
}

// Only the cloaked runner, and only in the ink-wash scene, turns grey; its
// unlit glow keeps its colour.
TEST(GameSceneRunner, TheCloakGoesGreyInTheInkWashScene) {
    struct Case {
        const char* runner;
        int scene;
        bool grey;
    };
    for (const Case& c : {Case{"CourierBotCloak", 2012, true}, Case{"CourierBotCloak", 2001, false},
                          Case{"CourierBot", 2012, false}}) {
        SCOPED_TRACE(std::string(c.runner) + " in " + std::to_string(c.scene));
        RunGame game;
        registerRenderComponents();
        // Both runners share this body, so a different shader can only come from the runner's name
        // or the scene.
        const char* body =
            "<template><object name=\"Runner\"><object name=\"Cloak\"><MeshRenderer/></object>"
            "<object name=\"Visor\"><MeshRenderer material=\"unlit\"/></object></object>"
            "</template>";
        game.write(game.package / "Character" / "CourierBotCloak.xml", body);
        game.write(game.package / "Character" / "CourierBot.xml", body);
        // The scene is chosen before the level and runner are made, since the runner's look
        // depends on it.
        DataManager::PlaySong()->Scene = c.scene;
        GameScene* level = SceneController::InitGameScene("none", initData());
        ASSERT_NE(level, nullptr);
        Object* runner = SceneController::SetRunner(c.runner, *level);
        ASSERT_NE(runner, nullptr);
        const auto shader = [&](const char* part) {
            return runner->find(part)->getComponent<MeshRenderer>()->currentMaterial()->shader();
        };
        EXPECT_EQ(shader("Cloak"), c.grey ? "lit_desaturated" : "lit");
        EXPECT_EQ(shader("Visor"), "unlit");
    }
}

// Low-end devices lose the ink wash's fog and get plain white light; other
// scenes keep theirs.
TEST(GameSceneLowLevel, TheInkWashDropsItsFogOnLowEndDevices) {
    for (const int scene : {2012, 2001}) {
        SCOPED_TRACE(scene);
        RunGame game;
        registerRenderComponents();
        Environment& environment = game.world.create("Sky").addComponent<Environment>();
        DataManager::PlaySong()->Scene = scene;
        GameScene* level = SceneController::InitGameScene("none", initData());
        ASSERT_NE(level, nullptr);
        // Read after the level is set up and before SetLowLevel, so the comparison isolates what
        // that call changes.
        const Color ambient = environment.settings.ambientSky;
        level->SetLowLevel();
        // The 2001 pass also proves that fog was on to begin with, so its absence in 2012 is a
        // real change.
        EXPECT_EQ(environment.settings.fog, scene != 2012);
        EXPECT_EQ(environment.settings.ambientSky == Color::white(), scene == 2012);
        if (scene != 2012) {
            EXPECT_EQ(environment.settings.ambientSky, ambient);
        }
    }
}

}  // namespace
}  // namespace qv::game::test
