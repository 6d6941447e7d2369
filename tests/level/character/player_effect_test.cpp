// The runner's effect rig: panel states by layer, beat loops and bursts,
// the panel fades and the tuning switch. The colour-theme registration is
// held on the level as the game builds it (tests/level/run/level_wiring_test).

#include <gtest/gtest.h>

#include <vector>

#include "character_fixture.h"
#include "core/gold_finger_manager.h"
#include "data/data_manager.h"
#include "data/song_data.h"

namespace qv::game::test {
namespace {

// Calls the runner's effect rig directly, without going through animation states, and reads the
// results back from object layers, particle systems and materials. SetUp makes a runner and keeps
// its rig; the tests then switch panels, loops, bursts, fades and blades by side, with 0 for left
// and 1 for right. Fades need frames to advance, while the other effects are checked right after
// the call. Tests that depend on the song put one in DataManager and clear it again.
class EffectRig : public CharacterGame {
  protected:
    void SetUp() override {
        info = &makeRunner();
        fx = &rig(*info);
    }
    // Panels lie in one array with four states for each side, so side 1 in state 3 is element 7.
    // Layer 0 shows a panel and layer 10 hides it.
    int panelLayer(int side, int state) const {
        return fx->Obj(fx->clickPanelEffect[state + 4 * side])->layer();
    }
    // Prefers the particle system's own material override and falls back to its ordinary material,
    // so the alpha read is the one in effect for that side.
    float idleAlpha(int side) const {
        ParticleSystem& ps = *fx->IdlePanelParticle(side);
        const Material* m = ps.look.material ? ps.look.material.get() : ps.material();
        return m->getColor("_TintColor").a;
    }

    UnitInfo* info = nullptr;
    PlayerEffect* fx = nullptr;
};

TEST_F(EffectRig, PanelStatesShowAndHideByLayer) {
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(panelLayer(side, 0), 0);
        fx->ClickPanelSetState(side, 2);  // held: the ring hides, nothing shows
        EXPECT_EQ(panelLayer(side, 0), 10);
        EXPECT_EQ(panelLayer(side, 2), 10);
        fx->ClickPanelSetState(side, 0);
        EXPECT_EQ(panelLayer(side, 0), 0);
        fx->ClickPanelSetState(side, 1);
        EXPECT_EQ(panelLayer(side, 1), 0);
        EXPECT_TRUE(fx->Obj(fx->clickPanelEffect[1 + 4 * side])
                        ->getComponentInChildren<ParticleSystem>()
                        ->isPlaying());
        fx->ClickPanelSetState(side, 3);
        EXPECT_EQ(panelLayer(side, 3), 0);
        // State 3 doesn't hide panel 1. On the first pass side 1 is still untouched, so its panel
        // 1 is on layer 10; on the second, side 0 keeps the panel 1 which the first pass showed,
        // on layer 0.
        EXPECT_EQ(panelLayer(1 - side, 1), side == 0 ? 10 : 0);  // the other side untouched
    }
}

TEST_F(EffectRig, ABeatLoopAlreadyRunningIsLeftWhereItIs) {
    ParticleSystem& beat = *fx->beatEffect[1];
    // Each side's companion sits two places after its beat effect, so 1 goes with 3.
    ParticleSystem& companion = *fx->beatEffect[3];
    const glm::vec3 rest = beat.transform().localPosition();
    // Places both the beat effect and its companion. The loop started next moves the beat back to
    // its rest place, while a loop already running stays where it was put.
    fx->SetBeatEffectPos(1, 4, 5, 6);
    EXPECT_EQ(companion.transform().position(), glm::vec3(4, 5, 6));
    fx->SetBeatEffectLoop(1, true, false);
    EXPECT_TRUE(beat.isPlaying());
    EXPECT_EQ(beat.transform().localPosition(), rest);  // a loop plays at the rest place
    fx->SetBeatEffectPos(1, 4, 5, 6);
    fx->SetBeatEffectLoop(1, true, false);
    EXPECT_EQ(beat.transform().position(), glm::vec3(4, 5, 6));
    fx->SetBeatEffectLoop(1, false, true);  // released: runs out, not played again
    EXPECT_FALSE(beat.main.looping);
    fx->HideBeatEffect(1);
    EXPECT_FALSE(beat.object().activeSelf());
    // A hidden beat effect is made active again by the next loop call, even by one that asks for
    // no loop.
    fx->SetBeatEffectLoop(1, false, false);
    EXPECT_TRUE(beat.object().activeSelf());
}

TEST_F(EffectRig, BurstSizesFollowTheJudgementAndTheMode) {
    struct Case {
        bool perfect, hold;
        int mode;
        int lo, hi;
        bool companion;
    };
    // A perfect tap empties the main burst and plays the companion instead. Modes 1 and 2 halve
    // the counts: 40 to 60 becomes 20 to 30 in mode 1, and a perfect hold's 16 to 24 becomes 8 to
    // 12 in mode 2.
    const Case cases[] = {
        {true, false, 0, 0, 0, true},     {true, true, 0, 16, 24, false},
        {false, false, 0, 40, 60, false}, {false, true, 0, 0, 0, false},
        {false, false, 1, 20, 30, false}, {true, true, 2, 8, 12, false},
    };
    auto song = std::make_shared<SongData>();
    song->SongId = 1001;
    // PlaySong hands out the shared slot itself, and the burst size depends on the mode of the
    // song in it. It is emptied at the end so that the song doesn't reach other tests.
    DataManager::PlaySong() = song;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.perfect << k.hold << k.mode);
        song->SetModeType(k.mode);
        // Stopped for each row, so that a companion still playing from the row before can't pass
        // for this one's.
        fx->beatEffect[2]->stop(true);
        fx->ModifyBeatEffectNum(0, k.perfect, k.hold);
        const ParticleBurst& burst = fx->beatEffect[0]->emission.bursts.front();
        EXPECT_EQ(burst.minCount, k.lo);
        EXPECT_EQ(burst.maxCount, k.hi);
        EXPECT_EQ(fx->beatEffect[2]->isPlaying(), k.companion);
    }
    DataManager::PlaySong() = nullptr;
}

TEST_F(EffectRig, WithBeatEffectsSwitchedOffNothingPlaysLoopsOrChanges) {
    GoldFingerManager::Instance().beatEffect = 0;
    ParticleSystem& beat = *fx->beatEffect[0];
    // A copy and not a reference, or the comparison at the end would set the bursts against
    // themselves.
    const auto bursts = beat.emission.bursts;
    fx->SetBeatEffectLoop(0, true, false);
    fx->ModifyBeatEffectNum(0, false, false);
    EXPECT_FALSE(beat.isPlaying());
    EXPECT_FALSE(beat.main.looping);
    EXPECT_EQ(beat.emission.bursts, bursts);
}

TEST_F(EffectRig, PanelsFadeInOverASecondAndAFadeOutWinsOnce) {
    info->ClickPanelFadeInOut(true);
    EXPECT_NEAR(idleAlpha(0), 0.05f, 1e-4);
    int frames = 0;
    // The frame limit ends the loop if the alpha never arrives. From 0.05 to 0.5 in steps of 0.05
    // takes nine waits of 0.1 s after the first step, hence 0.9 s.
    while (idleAlpha(0) < 0.5f - 1e-4f && frames < 200) {
        frame();
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 0.9, 0.1);  // ten steps of a tenth, the first at once
    EXPECT_NEAR(idleAlpha(1), 0.5f, 1e-4);

    info->ClickPanelFadeInOut(true);
    // Twelve frames are 0.2 s, enough for only a few steps of the new fade-in.
    for (int i = 0; i < 12; ++i) frame();
    info->ClickPanelFadeInOut(false);  // cuts the fade-in short
    const float started = idleAlpha(0);
    // The fade-out starts from the full 0.5 and not from the low alpha the fade-in had reached;
    // its first step of 0.05 comes at once, which gives 0.45.
    EXPECT_NEAR(started, 0.45f, 1e-4);
    info->ClickPanelFadeInOut(false);  // a second one does nothing
    EXPECT_NEAR(idleAlpha(0), started, 1e-4);
    // Ninety frames are 1.5 s, longer than the second that a whole fade takes.
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_NEAR(idleAlpha(0), 0, 1e-4);
    EXPECT_TRUE(fx->isClickPanelFadeOut);
}

TEST_F(EffectRig, BladesWhirlsAndTheReviveEffectPlayWhereTheyAreAsked) {
    fx->ShowBladeEffect(4);
    auto* slash = fx->Obj(fx->hitBladeEffect[4])->getComponent<ParticleSystem>();
    EXPECT_TRUE(slash->isPlaying());
    fx->HideBladeEffect(4);
    EXPECT_FALSE(slash->isEmitting());

    fx->ShowWhirlWeaponEffect(1);
    Object& whirl = *fx->Obj(fx->whirlWeaponEffect[1]);
    auto* disc = whirl.getComponent<ParticleSystem>();
    // A whirl is two particle systems, one on the object and one on its first child, and both must
    // start and stop looping together.
    auto* dust = whirl.children().front()->getComponent<ParticleSystem>();
    EXPECT_TRUE(disc->main.looping && dust->main.looping && disc->isPlaying() && dust->isPlaying());
    fx->HideWhirlWeaponEffect(1);
    EXPECT_FALSE(disc->main.looping || dust->main.looping);

    // Moves the runner off the origin, so an effect left at the default place would be noticed.
    info->transform().setPosition({0, 0, 12});
    player().PlayReviveEffect();
    Object* revive = world.get(fx->reviveEffect);
    ASSERT_NE(revive, nullptr);
    // Without a parent the effect stays where the revival happened and doesn't travel on with the
    // runner.
    EXPECT_EQ(revive->parent(), nullptr);
    EXPECT_EQ(revive->transform().position(), fx->transform().position());
    // Destroyed at once, so the kept id no longer resolves and the next call has to notice that
    // and make a new effect.
    world.destroyImmediate(*revive);
    player().PlayReviveEffect();  // made again when the kept one is gone
    EXPECT_NE(world.get(fx->reviveEffect), nullptr);

    info->ShowBombEffect(1, 2, 3);
    EXPECT_EQ(fx->bombTransform->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(fx->bombTransform->isPlaying());
}

// Has no SetUp of its own, because the scene must be chosen before the runner is made; EffectRig
// would already have built the rig in the ordinary style.
class InkWashRig : public CharacterGame {};

TEST_F(InkWashRig, TheInkWashSceneRestylesThePanelsAndBursts) {
    auto song = std::make_shared<SongData>();
    song->Scene = PlayerEffect::kInkWashScene;
    DataManager::PlaySong() = song;
    PlayerEffect& fx = rig(makeRunner());
    // Cleared straight after the rig is made: the scene matters only while it is set up, and the
    // checks below need no song.
    DataManager::PlaySong() = nullptr;
    for (int side : {0, 1}) {
        Object& ring = *fx.Obj(fx.clickPanelEffect[4 * side])->children().front();
        EXPECT_EQ(ring.transform().localScale(), glm::vec3(3));
        EXPECT_EQ(ring.getComponent<ParticleSystem>()->overLifetime.rotationSpeed.max, -360);
        EXPECT_EQ(fx.Obj(fx.clickPanelEffect[1 + 4 * side])->siblingIndex(), 4);
        EXPECT_EQ(fx.Obj(fx.clickPanelEffect[3 + 4 * side])->siblingIndex(), 5);
    }
    // The material is absent from the content, which is logged, and the scale, spin and sibling
    // order checked above are applied all the same.
    EXPECT_TRUE(logged("ink-wash material Material/shuimoquan is missing"));
}

}  // namespace
}  // namespace qv::game::test
