// What a level built by the real game shows from its content: the end
// firework, the scene buffs' beat-timed lights, the theme on the runner's
// effects, the speed-up effect, the fever effect's particles and the
// festival snowflake, each on the scenery scene its song plays on.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../core/startup_fixture.h"
#include "../run_state_probe.h"
#include "core/messages.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "data/scene_data.h"
#include "data/song_data.h"
#include "flow/global_func.h"
#include "level/character/player.h"
#include "level/character/player_effect.h"
#include "level/character/rotator.h"
#include "level/character/unit_info.h"
#include "level/judge/scene_buffs.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/scenery/color_controller.h"
#include "meta/settlement/settlement_wnd.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_coordinates.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_screen.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "services/remote_data.h"
#include "songlist/prelevel/play_game_wnd.h"

namespace qv::game::test {
namespace {

const fs::path kBuilt = QV_BUILT_CONTENT;

// Song `songId` built as the library builds it, on scene `sceneId` when
// given (as the quick-play fixture does), ready for its first run.
GameScene* buildLevel(StartedGame& game, int songId, int sceneId = 0) {
    if (!game.app || !game.runToLibrary()) return nullptr;
    DataManager::SetNeedTutorial(0);
    Util::QuickPlay(songId);
    if (sceneId != 0) DataManager::PlaySong()->Scene = sceneId;
    if (!game.runUntil(
            [] { return GameScene::Instance() && GameScene::Instance()->State().isFeverInited; },
            30))
        return nullptr;
    return GameScene::Instance();
}

// The pre-level window's Play, and frames until the run moves.
bool startRun(StartedGame& game) {
    GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::LevelStart);
    return game.runUntil([] { return GameScene::Instance()->State().IsPlaying; }, 15);
}

// Song 1001 on its own scenery, as the game builds it.
class FirstSongLevel : public ::testing::Test {
  protected:
    Scratch data;
    StartedGame game{data.path(), kBuilt};
    GameScene* level = buildLevel(game, 1001);
    World& world() { return game.app->world(); }
};

template <class T>
T* buffOf() {
    for (const auto& buff : ScoreController::Instance().buffs)
        if (auto* found = dynamic_cast<T*>(buff.get())) return found;
    return nullptr;
}

float alphaOf(const Material& m) {
    return m.getColor(m.has("_Color") ? "_Color" : "_TintColor").a;
}

int shownGroups(const std::vector<MaterialGroup>& groups) {
    return static_cast<int>(std::ranges::count_if(groups, [](const MaterialGroup& g) {
        return !g.empty() && g.front() && alphaOf(*g.front()) > 0.99f;
    }));
}

TEST_F(FirstSongLevel, AFinishedRunEndsWithTheScenesFirework) {
    ASSERT_TRUE(level);
    World& world = this->world();
    Object* rig = world.findByName("yinfuani");
    ASSERT_TRUE(rig);
    EXPECT_EQ(level->yinfuani, rig->id());
    Object* fx = rig->find("yinfuFX");
    ASSERT_TRUE(fx && rig->find("yinfuFX/spark"));
    EXPECT_FALSE(fx->activeSelf());
    // A road width in the scene row narrows the road object to it (ms to units).
    const SceneData* row = SceneDataManager::Instance().GetItem(2001);
    ASSERT_TRUE(row);
    const_cast<SceneData*>(row)->RoadWidth = 4000;
    ASSERT_TRUE(startRun(game));
    level->FinishLevel();
    game.run(0.1);
    EXPECT_TRUE(fx->activeInHierarchy());
    const auto* spark = rig->find("yinfuFX/spark")->getComponent<ParticleSystem>();
    ASSERT_TRUE(spark);
    // One lifetime for every spark of this end, drawn from the scene row (ms).
    EXPECT_TRUE(spark->main.startLifetime.constant());
    EXPECT_GE(spark->main.startLifetime.min, row->MinFireworkTime / 1000.0f);
    EXPECT_LE(spark->main.startLifetime.min, row->MaxFireworkTime / 1000.0f);
    Object* road = world.get(level->roadObj);
    ASSERT_TRUE(road && road->parent());
    EXPECT_FLOAT_EQ(road->transform().localScale().x * road->parent()->transform().localScale().x,
                    4.0f);
    Animator* notes = rig->find("yinfu")->getComponent<Animator>();
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->currentState(0).name, "Ending");
    // The middle note bursts at 2.3 s: its sparks are out by 2.5 s.
    game.run(2.4);
    EXPECT_GT(spark->particleCount(), 50);
    EXPECT_FALSE(game.log.has("Load Sound error"));
    // The results come after the end camera's hold.
    EXPECT_TRUE(game.runUntil([] { return Window<SettlementWnd>::Exist(); }, 20));
    const_cast<SceneData*>(row)->RoadWidth = -1;
}

TEST(LevelLook, TheSongPlateOfThePreLevelWindowStandsBelowTheRunnersFeet) {
    // Song 1001 on its own scenery, and on the video stage, whose camera
    // looks down more steeply and shows the runner lower.
    for (int scene : {0, 2013}) {
        SCOPED_TRACE(scene);
        Scratch data;
        StartedGame game(data.path(), kBuilt);
        GameScene* level = buildLevel(game, 1001, scene);
        ASSERT_TRUE(level);
        ASSERT_TRUE(game.runUntil(
            [] { return Window<PlayGameWnd>::Exist() && PlayGameWnd::Instance()->Visible(); }, 15));
        game.run(1);
        World& world = game.app->world();
        const Camera* camera = world.service<Renderer>().mainCamera();
        ASSERT_TRUE(camera && level->mPlayer);
        const glm::vec2 screen = world.service<UiScreen>().pixelSize();
        const float feet =
            camera->worldToScreenPoint(level->mPlayer->Placement()->position(), screen).y;
        Object& plate = *PlayGameWnd::Instance()->Control("Plate");
        const Canvas& root = *plate.getComponentInParent<Canvas>()->rootCanvas();
        const float plateTop =
            worldToScreenPoint(root, RectTransform::of(plate).worldCorners()[1]).y;
        EXPECT_LT(plateTop, feet) << "the plate covers the runner's feet";
        // Still above Play.
        Object& play = *PlayGameWnd::Instance()->Control("BtnPlay");
        const float plateBottom =
            worldToScreenPoint(root, RectTransform::of(plate).worldCorners()[0]).y;
        EXPECT_GT(plateBottom,
                  worldToScreenPoint(root, RectTransform::of(play).worldCorners()[1]).y);
    }
}

TEST(LevelLook, SceneBuffsDriveTheirScenesObjects) {
    struct Case {
        const char* name;
        int song, scene;
        std::size_t rays, stripes;  // the scene's beat lights and stripes
    } cases[] = {
        {"rock stage", 1012, 0, 0, 0}, {"foundry", 1013, 0, 4, 1}, {"drive-in", 1001, 2013, 6, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch data;
        StartedGame game(data.path(), kBuilt);
        GameScene* level = buildLevel(game, c.song, c.scene);
        ASSERT_TRUE(level);
        ASSERT_TRUE(startRun(game));
        if (c.song == 1012) {
            // The hexagon backdrop rides with the runner and beats on a hit.
            UnitInfo* info = level->mPlayer->GetUnitInfo();
            Object* hexagon = info->object().find("BackGroundForCameraMotion/hexagonBG");
            ASSERT_TRUE(hexagon);
            Animator* beat = hexagon->getComponent<Animator>();
            level->HexagonScale(false, false);
            game.run(0.05);
            EXPECT_EQ(beat->currentState(0).name, "YaoGun1");
            EXPECT_GT(hexagon->transform().localScale().x, 1.02f);
            level->HexagonScale(false, true);
            game.run(0.1);
            EXPECT_EQ(beat->currentState(0).name, "YaoGun3");
            level->HexagonScale(false, false);  // a hit while held keeps the pulse
            EXPECT_EQ(beat->currentState(0).name, "YaoGun3");
            level->HexagonScale(true, false);
            EXPECT_EQ(beat->currentState(0).name, "YaoGun2");
            // The end puts the backdrop back on the camera rig.
            level->BackSetCameraMotionTransform();
            EXPECT_FALSE(info->object().find("BackGroundForCameraMotion"));
            continue;
        }
        auto* lights = buffOf<RandomShowWithBpmBuff>();
        ASSERT_TRUE(lights);
        ASSERT_EQ(lights->randShowObj.size(), c.rays);
        ASSERT_EQ(lights->objList2.size(), c.stripes);
        ASSERT_TRUE(lights->rotator);
        EXPECT_EQ(shownGroups(lights->randShowObj), 0);  // dark until the beat shows them
        ScoreController& score = ScoreController::Instance();
        level->bpm = 0;  // the beats come from here, not from the song's tempo
        auto beat = [&] { score.TriggerBuff(BuffTriggerType::BpmEvent, nullptr); };
        // Hide beats and show beats alternate, a hide beat first.
        lights->randShow = false;
        beat();
        game.run(0.2);
        EXPECT_EQ(shownGroups(lights->randShowObj), 0);
        beat();
        game.run(0.2);
        EXPECT_GE(shownGroups(lights->randShowObj), RandomShowWithBpmBuff::kLeastShown);
        // The chart's switch brings the stripes; the spin turns round with it.
        const float spin = lights->rotator->speed.z;
        RunStateProbe::of(*level).ObjcetActiveBoolean = true;
        auto stripesLit = [&] {
            return std::ranges::any_of(lights->objList2, [](const MaterialGroup& g) {
                return alphaOf(*g.front()) > 0.5f;
            });
        };
        // Each show beat draws each stripe afresh: within ten show beats some light.
        bool lit = false;
        for (int n = 0; n < 20 && !lit; ++n) {
            beat();
            game.run(0.2);
            lit = stripesLit();
        }
        EXPECT_TRUE(lit);
        EXPECT_FLOAT_EQ(lights->rotator->speed.z, -spin);
        // A miss puts every light out.
        ASSERT_TRUE(level->run().notes() && !level->run().notes()->empty());
        score.TriggerBuff(BuffTriggerType::Miss, &level->run().notes()->front());
        game.run(0.2);
        EXPECT_EQ(shownGroups(lights->randShowObj), 0);
        EXPECT_FALSE(stripesLit());
        if (c.scene != 2013) continue;
        auto* rings = buffOf<PlayAnimationWithBpmBuff>();
        ASSERT_TRUE(rings);
        ASSERT_EQ(rings->particleSystemIdleTypeObjs.size(), 3u);
        ASSERT_EQ(rings->particleSystemActionTypeObjs.size(), 3u);
        ParticleSystem* ring = rings->particleSystemActionTypeObjs[0].get();
        ParticleSystem* idle = rings->particleSystemIdleTypeObjs[0].get();
        EXPECT_TRUE(idle->isPlaying());
        if (!rings->randShow) beat();
        beat();  // a ring beat: the halo hides and its ring bursts
        game.run(0.1);
        EXPECT_GT(ring->particleCount(), 10);
        EXPECT_EQ(idle->object().layer(), PlayAnimationWithBpmBuff::kHiddenLayer);
        score.TriggerBuff(BuffTriggerType::GameOver, nullptr);
        EXPECT_EQ(idle->object().layer(), PlayAnimationWithBpmBuff::kShownLayer);
    }
}

TEST_F(FirstSongLevel, RunnerEffectsTakeTheScenesTheme) {
    ASSERT_TRUE(level);
    ColorController* theme = ColorController::Instance(world());
    ASSERT_TRUE(theme);
    const PlayerEffect* rig = level->mPlayer->GetUnitInfo()->playerEffect.get();
    ASSERT_TRUE(rig);
    // Four beat effects and two boss bursts follow the start colours, the
    // two Perfect rings the colour over their lifetime.
    EXPECT_EQ(theme->partycleList.size(), 6u);
    EXPECT_EQ(theme->testList.size(), 2u);
    const int set = DataManager::PlaySong()->SceneOriginalColor - 1;
    const Color low = *theme->colorReaderDic.at("fx_beat_a").colorOf(set);
    const Color high = *theme->colorReaderDic.at("fx_beat_b").colorOf(set);
    const ParticleSystem* beat = rig->beatEffect[0].get();
    ASSERT_TRUE(beat);
    EXPECT_EQ(beat->main.startColor.a, low);
    EXPECT_EQ(beat->main.startColor.b, high);
}

TEST_F(FirstSongLevel, EndlessStepsPlayTheSpeedUpAndTheFeverEffectRunsForTheFever) {
    ASSERT_TRUE(level);
    World& world = this->world();
    Object* speedUp = world.get(level->speedUpEffect);
    ASSERT_TRUE(speedUp);
    Animator* animator = speedUp->getComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->speed(), 0);
    // Every particle system of the fever effect lasts the fever.
    Object* fever = world.get(level->feverEffect);
    ASSERT_TRUE(fever);
    std::vector<ParticleSystem*> systems;
    fever->getComponentsInChildren(systems, true);
    ASSERT_GE(systems.size(), 4u);
    for (const ParticleSystem* ps : systems)
        EXPECT_FLOAT_EQ(ps->main.duration, ConstantData::Fever_Time());
    // Outside endless mode a star plays nothing.
    level->SpeedUPView();
    EXPECT_EQ(animator->speed(), 0);
    RunStateProbe::of(*level).deltaSpeed = 5;
    level->SpeedUPView();
    EXPECT_EQ(animator->currentState(0).name, "SpeedUp");
    EXPECT_EQ(animator->speed(), 1);
    game.run(0.3);
    std::vector<ParticleSystem*> lines;
    speedUp->getComponentsInChildren(lines, true);
    ASSERT_FALSE(lines.empty());
    EXPECT_GT(lines.front()->particleCount(), 0);
    RunStateProbe::of(*level).deltaSpeed = 0;
    // A pause holds every fever system, not only the first.
    ASSERT_TRUE(startRun(game));
    level->FeverPlay(true);
    game.run(0.2);
    level->PauseGame();
    for (const ParticleSystem* ps : systems) EXPECT_TRUE(ps->isPaused());
}

TEST_F(FirstSongLevel, TheRunnersEffectsRestAtEachStartPoint) {
    ASSERT_TRUE(level);
    PlayerEffect* rig = level->mPlayer->GetUnitInfo()->playerEffect.get();
    ASSERT_TRUE(rig && rig->beatEffect[0]);
    Object& beat = rig->beatEffect[0]->object();
    beat.setActive(true);
    rig->ShowWhirlWeaponEffect(0);
    level->SetPlayerAtStartPoint(0);
    EXPECT_FALSE(beat.activeSelf());
    const auto* whirl = world().get(rig->whirlWeaponEffect[0]);
    ASSERT_TRUE(whirl && whirl->getComponent<ParticleSystem>());
    EXPECT_FALSE(whirl->getComponent<ParticleSystem>()->main.looping);
}

TEST(LevelLook, TheFestivalHangsASnowflakeOnTheStarAfterTheFirst) {
    Scratch data;
    const fs::path remote = data.path() / "festival.json";
    ASSERT_TRUE(writeFileAtomic(remote, R"({"Xmas_Over_Time": "2026_12_31_23_0_0"})"));
    for (const bool festival : {true, false}) {
        SCOPED_TRACE(festival ? "in the festival" : "after it");
        Scratch run;
        StartedGame game(run.path(), kBuilt,
                         festival ? "2026-12-24T08:30:00" : "2027-01-05T08:30:00",
                         {{"remote_config_file", remote.string()}});
        // The remote configuration fetched again, as the festival's own
        // drive does, brings the festival's end date.
        ASSERT_TRUE(game.runToLibrary());
        ASSERT_TRUE(RemoteData::Instance());
        RemoteData::Instance()->LoadRemoteConfig();
        game.run(0.5);
        EXPECT_EQ(GlobalFunc::DuringChristmas(), festival);
        GameScene* level = buildLevel(game, 1001);
        ASSERT_TRUE(level);
        ASSERT_TRUE(startRun(game));
        World& world = game.app->world();
        // The runner passes every note (an untouched star is still
        // collected): the star laid on the road while the run holds one
        // star, the second, wears the snowflake.
        RunStateProbe::of(*level).isInvincible = true;
        const bool hung = game.runUntil([&] { return world.findByName("SnowflakeInGame"); }, 75);
        EXPECT_EQ(hung, festival);
        if (!hung) continue;
        Object* flake = world.findByName("SnowflakeInGame");
        ASSERT_TRUE(flake->parent());
        EXPECT_TRUE(flake->parent()->name().starts_with("StarPoint"));
    }
}

}  // namespace
}  // namespace qv::game::test
