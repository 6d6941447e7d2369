// Every buff's effect, the buff list's life rules, and the shared values the
// buffs change and give back.

#include <algorithm>
#include <cmath>
#include <functional>

#include "../run_state_probe.h"
#include "data/constant_data.h"
#include "judge_fixture.h"
#include "level/judge/scene_buffs.h"

namespace qv::game::test {
namespace {

using NB = NoteBeatState;

// Adds buffs to the judgement fixture. The life helpers compare lives before and after, so they
// work from any number above zero. They also clear the notes first, which leaves their own note at
// index 0 and ends any reference to an earlier one.
class BuffGame : public JudgeGame {
  public:
    // A buff made from its package row, or from that row with changes.
    void give(int id, std::function<void(BuffData&)> change = {}) {
        // The row is copied, so a change made for one test never reaches the shared table. The id
        // must exist there, as the result is dereferenced at once.
        BuffData row = *BuffDataManager::Instance().GetItem(id);
        if (change) change(row);
        scores().AddBuff(BuffFactory::CreateBuff(row));
    }
    // One tap touched `offset` s from its time, then played out.
    int pressAt(float offset, NotePointType type = NotePointType::Normal) {
        const int before = scores().score;
        const auto i = add(type, 1.0f);
        touch(1, 1.0f + offset);
        play(1.0f + offset, 1.3f);
        notes.erase(notes.begin() + static_cast<long>(i));
        return scores().score - before;
    }
    // A normal note let pass; true when it cost a life.
    bool missOne() {
        const int lives = scores().lifeNum();
        notes.clear();
        tap(1.0f);
        // The note can be hit until 1.1 s, so playing to 1.2 s takes it past its window and the
        // miss is judged.
        play(1.0f, 1.2f);
        return scores().lifeNum() < lives;
    }
    bool bombOne() {
        const int lives = scores().lifeNum();
        notes.clear();
        add(NotePointType::Bomb, 1.0f);
        // A bomb does harm only when touched; one let pass costs nothing, so the touch is what
        // puts the guard to work.
        touch(1, 1.0f);
        play(1.0f, 1.2f);
        return scores().lifeNum() < lives;
    }
};

TEST_F(BuffGame, ScoreBuffsChangeWhatPressesPay) {
    struct Case {
        const char* name;
        std::function<void(BuffGame&)> setUp;
        // Seconds from the note's time. At speed 30, 0.07 s is 2.1 units, outside the Perfect
        // range of 1.5 and so a Good. 0.055 s is 1.65 units: a Good too, but a Perfect once 6009
        // widens the range to 1.5 x 1.2 = 1.8.
        float offset;
        NotePointType type;
        // A Perfect pays 30 and a Good 10. Rate 1500 means 1.5 times, so 30 becomes 45; fever
        // normally doubles, and 6008 makes it triple, so 30 becomes 90.
        int points;
    } cases[] = {
        {"no buff: a diamond pays nothing", [](BuffGame&) {}, 0, NotePointType::Diamond, 0},
        {"6001 Score_Rate 1500", [](BuffGame& g) { g.give(6001); }, 0, NotePointType::Normal, 45},
        {"6001 as Other",
         [](BuffGame& g) { g.give(6001, [](BuffData& r) { r.EffectType = 999; }); }, 0,
         NotePointType::Normal, 30},
        {"6002 diamonds pay", [](BuffGame& g) { g.give(6002); }, 0, NotePointType::Diamond, 30},
        {"6003 stars pay", [](BuffGame& g) { g.give(6003); }, 0.07f, NotePointType::Star, 10},
        {"6005 Good becomes Perfect", [](BuffGame& g) { g.give(6005); }, 0.07f,
         NotePointType::Normal, 30},
        {"6008 fever pays triple",
         [](BuffGame& g) {
             g.give(6008);
             g.stageFever();
         },
         0, NotePointType::Normal, 90},
        {"6009 1200 widens Perfect to 1.8", [](BuffGame& g) { g.give(6009); }, 0.055f,
         NotePointType::Normal, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scores().ResetData();
        c.setUp(*this);
        // Perfect ranges as a run start gives them (after the buffs exist).
        tap(50);
        // The far-off note is there only to be given its range by the run start. That range is
        // copied out before the notes are cleared, then set by hand on the note under test, which
        // is added too late to get its own.
        run().startRun();
        const float range = notes.back().perfectDistance;
        notes.clear();
        const int before = scores().score;
        const auto i = add(c.type, 1.0f);
        notes[i].perfectDistance = range;
        touch(1, 1.0f + c.offset);
        play(1.0f + c.offset, 1.3f);
        EXPECT_EQ(scores().score - before, c.points);
        notes.clear();
        // Takes the case's buff out before the next one. The two checks after the loop show that
        // the values 6008 and 6009 changed came back with it.
        scores().ClearBuff();
    }
    EXPECT_FLOAT_EQ(ConstantData::perfectAreaSizeRate(), 1);
    EXPECT_FLOAT_EQ(scores().ScoreFeverMultiple, 2);
}

TEST_F(BuffGame, GuardBuffsForgiveMissesAndBombs) {
    // 6006 with two uses: two misses forgiven, the third costs a life.
    give(6006);
    EXPECT_FALSE(missOne());
    EXPECT_FALSE(missOne());
    // Read before the third miss on purpose: a miss that costs a life but leaves some sends this
    // message too, so a later count would mix forgiven and paid misses.
    EXPECT_EQ(texts("BuffMissToNormal").size(), 2u);
    EXPECT_EQ(scores().FindBuff(6006), nullptr);
    EXPECT_TRUE(missOne());
    EXPECT_EQ(notes[0].beatState, NB::Miss);

    struct Case {
        const char* name;
        std::function<void(BuffGame&)> setUp;
        // True when a life is lost, so a guard at work reads false.
        bool missCosts, bombCosts;
    } cases[] = {
        {"6007 outside fever", [](BuffGame& g) { g.give(6007); }, true, true},
        {"6007 in fever",
         [](BuffGame& g) {
             g.give(6007);
             g.stageFever();
         },
         false, false},
        {"6012 bombs only", [](BuffGame& g) { g.give(6012); }, true, false},
        {"6013 a catalogue song", [](BuffGame& g) { g.give(6013); }, true, true},
        {"6013 a video song",
         [](BuffGame& g) {
             g.song->Type = 1;
             g.give(6013);
         },
         false, false},
        {"6014 normal mode", [](BuffGame& g) { g.give(6014); }, true, true},
        {"6014 endless",
         [](BuffGame& g) {
             g.song->SetModeType(2);
             g.give(6014);
         },
         false, false},
        {"6010 before a checkpoint", [](BuffGame& g) { g.give(6010); }, false, true},
        {"6010 after a checkpoint",
         [](BuffGame& g) {
             // The checkpoint is set after the buff is given, so the buff has to look at it when
             // the miss comes, not when it is made.
             g.give(6010);
             RunStateProbe::of(*g.scene).CheckPointTime = 0.5f;
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A bomb that gets through takes every life and ends the run, so each case plays in a
        // level of its own. The song is shared by all cases and must be put back by hand, or a
        // video song or endless mode would leak into the next one.
        newLevel();
        scores().ResetData();
        song->Type = 0;
        song->SetModeType(0);
        RunStateProbe::of(*scene).CheckPointTime = -1;
        c.setUp(*this);
        scores().ResumeLife(3);
        EXPECT_EQ(missOne(), c.missCosts);
        // Refills the lives the miss may have taken, so the bomb is measured from three again.
        scores().ResumeLife(3);
        EXPECT_EQ(bombOne(), c.bombCosts);
    }

    // Two guards on one miss: each counts a use.
    newLevel();
    scores().ResetData();
    song->Type = 1;
    give(6006);
    give(6013);
    missOne();
    // The first guard to forgive the miss doesn't spare the second: 6006 goes from two uses to
    // one, and 6013 is left with two.
    EXPECT_EQ(scores().FindBuff(6006)->LifeData, 1);
    EXPECT_EQ(scores().FindBuff(6013)->LifeData, 2);
}

TEST_F(BuffGame, SharedValuesHoldOnlyWhileTheBuffIsInTheList) {
    // The second round shows that nothing piles up: the fever time goes from 8 to 10 and back to 8
    // both times.
    for (int run = 0; run < 2; ++run) {
        give(6004);
        EXPECT_FLOAT_EQ(ConstantData::Fever_Time(), 10);
        scores().ClearBuff();
        EXPECT_FLOAT_EQ(ConstantData::Fever_Time(), 8);
    }
    // The note exists before the buff does, so 6009 has to reach notes already in the chart: 1.5 x
    // 1.2 = 1.8, and 1.5 again once it closes.
    tap(1.0f);
    give(6009);
    EXPECT_FLOAT_EQ(notes[0].perfectDistance, 1.8f);
    scores().ClearBuff();
    EXPECT_FLOAT_EQ(notes[0].perfectDistance, 1.5f);
    // Closed after the level is gone: only the rate goes back.
    give(6009);
    // From here `scene` points to a destroyed level, so nothing later in this test may use it,
    // newLevel() included.
    world.destroyImmediate(scene->object());
    scores().ClearBuff();
    EXPECT_FLOAT_EQ(ConstantData::perfectAreaSizeRate(), 1);
}

TEST_F(BuffGame, BossTapsPayTheBossBuffsRate) {
    give(6011);
    const auto boss = add(NotePointType::Boss, 1.0f, 2.0f, 1, 8);
    touch(1, 1.1f);
    touch(1, 1.2f);
    // Two taps at the usual 10 would make 20; the buff raises each to 25. The boss keeps its own
    // tally, so no fever or hold points mix in.
    EXPECT_EQ(notes[boss].bossScore, 50);
}

TEST_F(BuffGame, TheListCountsUsesAndTime) {
    // A count buff spent inside its hook goes at once; the next buff still
    // hears the same trigger.
    give(6006, [](BuffData& r) { r.LifeCount = 1; });
    give(6013);
    // Set after 6013 was given, and the buff still loses a use below: it checks the song's type at
    // the miss.
    song->Type = 1;
    missOne();
    // Stops the test if the list is empty, since the next lines read its first entry.
    ASSERT_EQ(scores().buffs.size(), 1u);
    EXPECT_EQ(scores().buffs[0]->ID(), 6013);
    EXPECT_EQ(scores().buffs[0]->LifeData, 2);
    // A duration buff of 5000 ms closes after 5 s of the scaled clock.
    give(6001, [](BuffData& r) {
        // Life type 2 counts time instead of uses, and LifeCount is then in milliseconds.
        r.LifeType = 2;
        r.LifeCount = 5000;
    });
    // 290 frames at 60 a second are 4.83 s, just short of the limit; 20 more make 5.17 s, just
    // past it. Only the world steps here, so the time runs without any judgement.
    for (int f = 0; f < 290; ++f) world.step(kFrame);
    EXPECT_NE(scores().FindBuff(6001), nullptr);
    for (int f = 0; f < 20; ++f) world.step(kFrame);
    EXPECT_EQ(scores().FindBuff(6001), nullptr);
}

TEST_F(BuffGame, TheCameraBuffMovesOnHoldsAndComesBackWhenBothEnd) {
    auto stops = [this] {
        // Touches and releases don't collect events themselves, so the new ones are fetched first.
        // The cursor moves on each time, so calling this again counts no event twice.
        keepEvents();
        int n = 0;
        for (const RunEvent& e : events)
            if (const auto* pulse = std::get_if<BackdropPulsed>(&e))
                n += pulse->isStop && !pulse->loop;
        // The total covers everything since the test began, so callers compare two readings.
        return n;
    };
    give(9000);
    add(NotePointType::Normal, 1.0f, 2.0f, 1);
    add(NotePointType::Normal, 1.0f, 2.0f, 2);
    touch(1, 1.0f);
    touch(2, 1.0f);
    // The cast is unchecked and holds because 9000 is the only buff given, which makes it the
    // first entry.
    auto* cam = static_cast<CameraMoveBuff*>(scores().buffs[0].get());
    EXPECT_TRUE(cam->leftInfo.isDown && cam->rightInfo.isDown);
    const int before = stops();
    // Both holds run to 2.0 s, so each of these releases is an early one.
    release(1, 1.5f);
    EXPECT_EQ(stops(), before);  // the right hold keeps the offset
    release(2, 1.6f);
    EXPECT_EQ(stops(), before + 1);
}

}  // namespace
}  // namespace qv::game::test
