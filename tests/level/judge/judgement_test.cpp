// Touch windows, Perfect and Good, holds, bosses, bombs, stars, diamonds,
// checkpoints and misses, with the points and lives they are worth.

#include <cmath>

#include "judge_fixture.h"
#include "level/notes/note_objects.h"
#include "platform/scene/object_pool.h"

namespace qv::game::test {
namespace {

using NB = NoteBeatState;

TEST_F(JudgeGame, PressesPayByTheirDistanceFromTheNote) {
    struct Case {
        float offsetMs;  // touch time minus note time
        int points;
        NB state;
    } cases[] = {
        {-40, 30, NB::Perfect}, {40, 30, NB::Perfect}, {-60, 10, NB::Good},
        {90, 10, NB::Good},     {-160, 0, NB::None},   {-150.5f, 0, NB::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsetMs);
        notes.clear();
        scores().ResetData();
        const auto i = tap(2.0f);
        const float t = 2.0f + c.offsetMs / 1000;
        touch(1, t);
        EXPECT_EQ(scores().score, c.points);
        EXPECT_EQ(notes[i].beatState, c.state);
        EXPECT_EQ(notes[i].mState, c.points ? INBOXTYPE::TOUCH : INBOXTYPE::NONE);
    }
    // A touch on the other lane leaves the note alone.
    notes.clear();
    scores().ResetData();
    tap(2.0f, 1);
    touch(2, 2.0f);
    EXPECT_EQ(scores().score, 0);
}

TEST_F(JudgeGame, AFullChartPaysTapsHoldsAndBossTaps) {
    // Eight taps, two holds of 1050 ms, two diamonds, three stars and a boss
    // pressed eight times: 8 x 30 + 2 x (30 + 10 x 5) + 8 x 10 = 480.
    for (int k = 0; k < 8; ++k) tap(1.0f + 0.5f * k, 1 + k % 2);
    add(NotePointType::Normal, 6.0f, 7.05f, 1);
    add(NotePointType::Normal, 8.0f, 9.05f, 2);
    add(NotePointType::Diamond, 10.0f, -1, 1);
    add(NotePointType::Diamond, 10.5f, -1, 2);
    add(NotePointType::Star, 11.0f, -1, 1);
    add(NotePointType::Star, 11.5f, -1, 2);
    add(NotePointType::Star, 12.0f, -1, 1);  // never touched: still collected
    add(NotePointType::Boss, 13.0f, 15.0f, 1, 8);
    run().startRun();
    auto due = [](float t, float at) { return t >= at && t < at + kFrame; };
    int bossTaps = 0;
    play(0, 17, [&](float t) {
        for (int k = 0; k < 8; ++k)
            if (due(t, 1.0f + 0.5f * k)) touch(1 + k % 2, t);
        if (due(t, 6.0f)) touch(1, t);
        if (due(t, 7.2f)) release(1, t);
        if (due(t, 8.0f)) touch(2, t);
        if (due(t, 9.2f)) release(2, t);
        if (due(t, 10.0f)) touch(1, t);
        if (due(t, 10.5f)) touch(2, t);
        if (due(t, 11.0f)) touch(1, t);
        if (due(t, 11.5f)) touch(2, t);
        if (t > 13.1f && bossTaps < 8 && due(t, 13.1f + 0.2f * bossTaps)) {
            touch(1, t);
            release(1, t);
            ++bossTaps;
        }
    });
    EXPECT_EQ(bossTaps, 8);
    EXPECT_EQ(scores().score, 480);
    EXPECT_EQ(scores().StarCount, 3);
    EXPECT_EQ(scores().DiamondGainCount, 2);
    EXPECT_EQ(scores().lifeNum(), 3);
    EXPECT_EQ(scores().MissCount, 0);
    // Taps and both ends of each hold were Perfect.
    EXPECT_EQ(NoteJudge::GetNotePointPerfectNum(notes), 8 + 4 + 2 + 2);
    scores().GameOverStatistics();
    // Beats: 8 taps, 2 holds of weight 2, 2 diamonds, 3 stars, 1 boss = 18.
    EXPECT_EQ(scores().fixedData.AllBeatNoteNum, 18);
    EXPECT_FLOAT_EQ(scores().Accuracy, 16.0f / 18.0f);
    EXPECT_FLOAT_EQ(scores().GameProgress, 1.0f);
}

TEST_F(JudgeGame, AHoldPaysFivePerTenthHeldAndDoubleInFever) {
    for (const bool fever : {false, true}) {
        SCOPED_TRACE(fever);
        notes.clear();
        scores().ResetData();
        if (fever) stageFever();
        const auto i = add(NotePointType::Normal, 1.0f, 2.05f);
        play(0.9f, 2.5f, [&](float t) {
            if (std::abs(t - 1.0f) < kFrame / 2) touch(1, t);
        });
        EXPECT_EQ(notes[i].longPressScore, fever ? 100 : 50);
        EXPECT_EQ(scores().score, fever ? 160 : 80);
        EXPECT_TRUE(notes[i].mIsHit);
    }
    // Let go 0.2 s early: no more steps, the release is judged (a Good) and
    // the hold is not hit.
    notes.clear();
    scores().ResetData();
    const auto i = add(NotePointType::Normal, 1.0f, 2.05f);
    play(0.9f, 2.5f, [&](float t) {
        if (std::abs(t - 1.0f) < kFrame / 2) touch(1, t);
        if (std::abs(t - 1.85f) < kFrame / 2) release(1, t);
    });
    EXPECT_LE(notes[i].longPressScore, 45);
    EXPECT_FALSE(notes[i].mIsHit);
    EXPECT_EQ(notes[i].perfectNum, 1);
    EXPECT_EQ(notes[i].beatState, NB::Perfect);  // the start's judgement stays
}

TEST_F(JudgeGame, MissesTakeOneLifeAFrameAndTheLastEndsTheRun) {
    tap(1.0f, 1);
    tap(1.0f, 2);
    tap(2.0f, 1);
    run().advance(1.0f + kBehind + 0.001f);
    EXPECT_EQ(scores().lifeNum(), 2);  // the second miss waits for the next frame
    run().advance(1.0f + kBehind + 0.002f);
    EXPECT_EQ(scores().lifeNum(), 1);
    EXPECT_EQ(texts("LevelReduceHp"), (std::vector<std::string>{"3/3", "2/3", "1/3"}));
    EXPECT_EQ(texts("BuffMissToNormal").size(), 2u);
    EXPECT_TRUE(texts("LevelGameMiss").empty());
    play(1.2f, 2.2f);
    EXPECT_EQ(scores().lifeNum(), 0);
    EXPECT_EQ(texts("LevelGameMiss"), (std::vector<std::string>{"false"}));
    EXPECT_EQ(scores().MissCount, 3);
    EXPECT_EQ(texts("LevelPopText").back(), "0_MISS");

    // With the debug invincibility a let-pass note still counts and shows,
    // but costs nothing.
    notes.clear();
    scores().ResetData();
    RunStateProbe::of(*scene).isInvincible = true;
    tap(3.0f);
    play(2.9f, 3.3f);
    EXPECT_EQ(scores().MissCount, 1);
    EXPECT_EQ(scores().lifeNum(), 3);
    EXPECT_EQ(notes[0].beatState, NB::InvinciblePass);
}

TEST_F(JudgeGame, BombsStarsDiamondsAndCheckpointsBehaveByKind) {
    const auto passedBomb = add(NotePointType::Bomb, 1.0f, -1, 2);
    const auto goodDiamond = add(NotePointType::Diamond, 2.0f, -1, 1);
    const auto lostDiamond = add(NotePointType::Diamond, 2.5f, -1, 2);
    const auto star = add(NotePointType::Star, 3.0f, -1, 1);
    const auto checkpoint = add(NotePointType::CheckPoint, 3.5f, -1, 1);
    const auto bomb = add(NotePointType::Bomb, 4.0f, -1, 1);
    play(0.5f, 4.5f, [&](float t) {
        if (std::abs(t - 2.07f) < kFrame / 2) touch(1, t);  // a Good diamond
        if (std::abs(t - 4.0f) < kFrame / 2) touch(1, t);
    });
    EXPECT_EQ(notes[passedBomb].beatState, NB::InvinciblePass);
    EXPECT_FALSE(notes[passedBomb].mIsHit);
    EXPECT_EQ(notes[goodDiamond].beatState, NB::Good);
    EXPECT_EQ(notes[lostDiamond].beatState, NB::InvinciblePass);
    EXPECT_EQ(scores().DiamondGainCount, 1);
    EXPECT_TRUE(notes[star].mIsHit);
    EXPECT_EQ(scores().StarCount, 1);
    EXPECT_EQ(count<StarCollected>(), 1);
    EXPECT_EQ(texts("LevelStarActive").size(), 1u);
    EXPECT_EQ(notes[checkpoint].beatState, NB::ActiveSpecially);
    EXPECT_FLOAT_EQ(scene->State().CheckPointTime, 3.5f);
    // The touched bomb took every life at once; diamonds paid nothing.
    EXPECT_TRUE(notes[bomb].mIsHit);
    EXPECT_EQ(scores().lifeNum(), 0);
    EXPECT_EQ(texts("LevelReduceHp").back(), "0/3");
    EXPECT_EQ(texts("LevelGameMiss"), (std::vector<std::string>{"true"}));
    EXPECT_EQ(scores().score, 0);
}

TEST_F(JudgeGame, BossesCountTapsAndEndPastTheirEnd) {
    // Tapped twelve times with eight needed: every tap pays.
    const auto tapped = add(NotePointType::Boss, 1.0f, 2.0f, 1, 8);
    play(0.9f, 2.5f, [&](float t) {
        if (t > 1.0f && t < 2.0f && notes[tapped].bossHitNum < 12) touch(2, t);
    });
    EXPECT_EQ(notes[tapped].bossScore, 120);
    EXPECT_EQ(notes[tapped].beatState, NB::InvinciblePass);
    EXPECT_EQ(texts("LevelPopBossSurplusText").back(), "12s");
    EXPECT_EQ(texts("BuffAddScore").back(), "N_+10");

    // Never tapped: a miss that costs a life, even when one long frame
    // jumps past the whole window.
    notes.clear();
    scores().ResetData();
    const auto skipped = add(NotePointType::Boss, 3.0f, 4.0f, 1, 8);
    RunStateProbe::of(*scene).mPassedTime = 5.0f;
    run().advance(5.0f);
    EXPECT_TRUE(notes[skipped].mIsHit);
    EXPECT_EQ(notes[skipped].beatState, NB::Miss);
    EXPECT_EQ(scores().lifeNum(), 2);
}

TEST_F(JudgeGame, ATouchedTapRegistersItsHitWithinAShortWait) {
    const auto i = tap(1.0f);
    touch(1, 0.95f);  // a Good, early
    run().advance(0.95f);
    EXPECT_TRUE(notes[i].mIsHit);
    EXPECT_FLOAT_EQ(notes[i].pendingHitTime, 0.95f + NotePoint::kHitDelayMax);
    // A rewind before it is due drops the pending hit with the note's state.
    notes[i].Reset(true);
    EXPECT_LT(notes[i].pendingHitTime, 0);
    EXPECT_EQ(scores().score, 0);
}

TEST_F(JudgeGame, APerfectPoolsItsObjectOnceAndForgetsIt) {
    // The note objects answer the hit after the frame's steps, as in a level.
    scene->object().addComponent<NoteObjects>();
    auto& pool = world.service<ObjectPool>();
    Object& prototype = world.create("NoteBox");
    Object* box = pool.spawn(prototype);
    ASSERT_NE(box, nullptr);
    const ObjectId boxId = box->id();
    const auto i = tap(1.0f);
    notes[i].SetObject(boxId);
    play(0.9f, 1.1f, [&](float t) {
        if (std::abs(t - 1.0f) < kFrame / 2) touch(1, t);
    });
    EXPECT_EQ(notes[i].beatState, NB::Perfect);
    EXPECT_FALSE(pool.isSpawned(boxId));
    EXPECT_EQ(notes[i].mObject, ObjectId{});
    // Another note takes the parked object; discarding the first must not hide it.
    Object* again = pool.spawn(prototype);
    ASSERT_NE(again, nullptr);
    notes[i].Discard();
    EXPECT_TRUE(again->activeSelf());
}

TEST_F(JudgeGame, PerfectsFillTheFeverGaugeOnTheirFlyersArrival) {
    // Without a HUD to fly to, a flyer lands as the level reads its event in
    // the frame's step: never inside the touch itself.
    float feverStart = -1;
    int notLandedAtTouch = 0;
    for (int k = 0; k < 21; ++k) tap(1.0f + 0.25f * k);
    play(0.9f, 6.1f, [&](float t) {
        if (feverStart < 0 && scores().isInFever()) feverStart = t - kFrame;
        for (int k = 0; k < 21; ++k)
            if (std::abs(t - (1.0f + 0.25f * k)) < kFrame / 2) {
                const int before = scores().perfectNumToActiveFever();
                touch(1, t);
                notLandedAtTouch += scores().perfectNumToActiveFever() == before;
            }
    });
    EXPECT_EQ(notLandedAtTouch, 21);
    const auto rates = texts("LevelFeverRate");
    ASSERT_GE(rates.size(), 20u);
    EXPECT_EQ(rates[0], "5");
    EXPECT_EQ(rates[19], "100");
    EXPECT_TRUE(scores().isInFever());
    EXPECT_EQ(count<PerfectSparkFlown>(), 20);  // the Perfect in fever sends none
    EXPECT_EQ(scores().perfectNumToActiveFever(), 20);
    // The fever lasts Fever_Time seconds of play.
    ASSERT_GT(feverStart, 0);
    play(passed + kFrame, feverStart + 7.9f);
    EXPECT_TRUE(scores().isInFever());
    play(passed + kFrame, feverStart + 8.1f);
    EXPECT_FALSE(scores().isInFever());
    EXPECT_EQ(scores().perfectNumToActiveFever(), 0);
    EXPECT_EQ(texts("LevelFeverRate").back(), "0");
}

TEST_F(JudgeGame, LivesFollowTheSongAndTheAdReward) {
    struct Case {
        int hp, lives;
        bool bar;
    } cases[] = {{0, 1, false}, {1, 1, true}, {3, 3, true}};
    for (const Case& c : cases) {
        song->HP = c.hp;
        scores().ResetData();
        EXPECT_EQ(scores().lifeNum(), c.lives);
        EXPECT_EQ(scores().TotalLifeNum(), c.lives);
        EXPECT_EQ(ConstantData::isNeedShowHpBar(), c.bar);
    }
    scores().AddTotalLife(2);
    scores().AddTotalLife(2);
    EXPECT_EQ(texts("LevelReduceHp").back(), "5/5");
    scores().ResumeLife(3);
    scores().LifeNumReduce(false);
    EXPECT_EQ(texts("LevelReduceHp").back(), "2/5");
    EXPECT_EQ(texts("BuffMissToNormal").size(), 1u);
    scores().ResumeLife(1);
    EXPECT_TRUE(scores().LifeNumReduce(false));
    EXPECT_EQ(texts("LevelReduceHp").back(), "0/5");
    EXPECT_EQ(texts("BuffMissToNormal").size(), 1u);
    scores().ResumeLife(4);
    EXPECT_TRUE(scores().LifeNumReduce(true));
    EXPECT_EQ(texts("LevelReduceHp").back(), "0/5");
}

TEST_F(JudgeGame, ScoreChangesTellTheHudTheirKind) {
    scores().ModifyScore(30, ScoreController::kDisplayBonus);
    scores().ModifyScore(20, ScoreController::kDisplayDiamond);
    scores().ModifyScore(-50, ScoreController::kDisplayStar);
    EXPECT_EQ(texts("LevelUpdateText"), (std::vector<std::string>{"30", "50", "0"}));
    EXPECT_EQ(texts("BuffAddScore"), (std::vector<std::string>{"N_+30", "D_+20"}));
}

TEST_F(JudgeGame, ARewindGivesBackWhatTheNoteEarned) {
    const auto hold = add(NotePointType::Normal, 1.0f, 1.55f);
    const auto star = add(NotePointType::Star, 2.0f);
    const auto laterStar = add(NotePointType::Star, 5.0f);
    play(0.9f, 2.3f, [&](float t) {
        if (std::abs(t - 1.0f) < kFrame / 2) touch(1, t);
    });
    ASSERT_EQ(scores().score, 55);
    ASSERT_EQ(scores().StarCount, 1);
    const int combo = scores().perfectCombo;
    for (auto i : {hold, star, laterStar}) notes[i].Reset(true);
    EXPECT_EQ(scores().score, 0);
    EXPECT_EQ(scores().StarCount, 0);  // the star not reached gives nothing back
    EXPECT_EQ(scores().perfectCombo, combo - 2);
    EXPECT_EQ(notes[hold].beatState, NB::None);
    EXPECT_EQ(notes[hold].mState, INBOXTYPE::NONE);
}

}  // namespace
}  // namespace qv::game::test
