// The run's reward flyers: which flyer a star sends, and that every flight
// ends in its arrival action, also when it cannot be flown.

#include <gtest/gtest.h>

#include <memory>

#include "level/run/game_scene.h"
#include "level/run/reward_flyers.h"
#include "level/run/scene_controller.h"
#include "platform/scene/template.h"
#include "run_fixture.h"

namespace qv::game::test {
namespace {

// A level of one tap; the flyers need no more of it.
SceneInitData oneTap() {
    SceneInitData data;
    data.noteDataList = {chartRow(1, 1000)};
    return data;
}

std::shared_ptr<const Template> named(const char* name) {
    return std::make_shared<const Template>(name, std::vector<TemplateNode>{});
}

TEST(RewardFlyers, AStarSendsTheSongsRewardLook) {
    RunGame game;
    GameScene* level = SceneController::InitGameScene("none", oneTap());
    ASSERT_TRUE(level);
    level->starToFeverPrefab = named("star");
    level->crownToFeverPrefab = named("crown");
    level->cupToFeverPrefab = named("cup");
    level->headPhoneToFeverPrefab = named("headphones");
    level->cdToFeverPrefab = named("cd");
    struct Case {
        int songId;
        int type;  // 1: a video song
        int mode;
        const char* flyer;
    };
    const Case cases[] = {
        {1001, 0, 0, "star"},     {1001, 0, 1, "crown"}, {1001, 0, 2, "cup"},
        {-3, 0, 1, "headphones"}, {1001, 1, 1, "cd"},    {-3, 1, 0, "cd"},
    };
    for (const Case& c : cases) {
        auto song = std::make_shared<SongData>(*DataManager::PlaySong());
        song->SongId = c.songId;
        song->Type = c.type;
        level->mSongData = song;
        DataManager::PlaySong() = song;
        game.setMode(c.mode);
        const auto& prefab = RewardFlyers::StarFlyerPrefab(*level);
        ASSERT_TRUE(prefab);
        EXPECT_EQ(prefab->name(), c.flyer)
            << "song " << c.songId << " type " << c.type << " mode " << c.mode;
    }
}

TEST(RewardFlyers, AFlightThatCannotBeFlownArrivesOnce) {
    RunGame game;
    GameScene* level = SceneController::InitGameScene("none", oneTap());
    ASSERT_TRUE(level);
    // No HUD to land on, no flyer camera, no template, and a kind of no
    // flyer: each arrives at once, exactly once.
    for (int kind : {RewardFlyers::kPerfect, RewardFlyers::kStar, 7}) {
        int arrived = 0;
        RewardFlyers::Fly(*level, kind, {0, 1, 3}, [&arrived] { ++arrived; });
        EXPECT_EQ(arrived, 1) << "kind " << kind;
    }
}

}  // namespace
}  // namespace qv::game::test
