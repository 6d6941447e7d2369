// The runner's code-side states: which input leads where, how holds combine
// and let go, and how each state hands over once its animation is done.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_fixture.h"
#include "platform/anim/animation_loader.h"

namespace qv::game::test {
namespace {

using State = RunnerAnimationState;

// Drives the runner's state controller in two ways: by entering a state directly, and by sending
// the player the messages and hold calls that should lead there. The outcome is read from the
// identity of the current state, its queued events, the animator and the effect rig. Tables reuse
// one runner for all their rows, so each row first enters its own starting state. Time passes only
// through frame() and stepUntil(), or through a direct OnUpdate call; checks made without a step
// see exactly what the switch itself left behind.
class RunnerStates : public CharacterGame {
  protected:
    // The runner has to exist before states() is called, because that goes through the player
    // which makeRunner registers. The sound hook is replaced so that names are collected in the
    // order they were asked for.
    void SetUp() override {
        info = &makeRunner();
        c = &states();
        c->playSound = [this](const std::string& name) { sounds.push_back(name); };
    }
    // The state objects by name, so that cases read as the rules do.
    State* byName(std::string_view name) const {
        if (name == "none") return nullptr;
        if (name == "Run") return c->Run_AnimationState.get();
        if (name == "MidHit") return c->MidHit_AnimationState.get();
        if (name == "LeftHit") return c->LeftHit_AnimationState.get();
        if (name == "RightHit") return c->RightHit_AnimationState.get();
        if (name == "BothHit") return c->BothHit_AnimationState.get();
        if (name == "LeftContinuous") return c->LeftContinuous_AnimationState.get();
        if (name == "RightContinuous") return c->RightContinuous_AnimationState.get();
        if (name == "BothContinuous") return c->BothContinuous_AnimationState.get();
        if (name == "LeftHitWhenRight") return c->LeftHitWhenRightContinuous_AnimationState.get();
        if (name == "RightHitWhenLeft") return c->RightHitWhenLeftContinuous_AnimationState.get();
        if (name == "Miss") return c->Miss_AnimationState.get();
        if (name == "OverIdle") return c->OverIdle_AnimationState.get();
        if (name == "Revive") return c->Revive_AnimationState.get();
        // A misspelt name has to fail by itself: the null returned makes enter() do nothing, and
        // it would compare equal to a controller without a state.
        ADD_FAILURE() << "no state " << name;
        return nullptr;
    }
    // Switches directly, past the input rules, so a case can start from a state which no single
    // input reaches.
    void enter(std::string_view name) {
        if (State* s = byName(name)) c->SetState(*s);
    }
    Animator& animator() { return *player().GetAnimator(); }
    // Left taps use the blade of their variant and right taps that of variant + 3. Hits with both
    // hands use 6 and 8, a left hit during a right hold 7, and a right hit during a left hold 9.
    Object& blade(int index) { return *rig(*info).Obj(rig(*info).hitBladeEffect[index]); }

    UnitInfo* info = nullptr;
    AnimationStateController* c = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(RunnerStates, InputsPickTheirStateByTheCurrentOne) {
    struct Case {
        const char* from;
        bool bossing;
        const char* msg;
        const char* to;
    };
    // With no boss, a single tap of the lane opposite a hold is ignored, while a tap of the held
    // lane leaves the hold for a hit. DoubleDown during one hold becomes a hit by the free hand,
    // so RightContinuous gives LeftHitWhenRight; with both lanes held it gives BothHit.
    const Case cases[] = {
        {"Run", false, "LeftDown", "LeftHit"},
        {"Run", false, "RightDown", "RightHit"},
        {"Run", false, "DoubleDown", "BothHit"},
        {"Run", true, "LeftDown", "MidHit"},
        {"RightContinuous", true, "LeftDown", "MidHit"},  // the boss comes first
        {"LeftHit", true, "RightDown", "MidHit"},
        {"RightContinuous", false, "LeftDown", "RightContinuous"},  // ignored
        {"LeftContinuous", false, "RightDown", "LeftContinuous"},
        {"LeftContinuous", false, "LeftDown", "LeftHit"},
        {"RightContinuous", false, "DoubleDown", "LeftHitWhenRight"},
        {"LeftHitWhenRight", false, "DoubleDown", "LeftHitWhenRight"},
        {"LeftContinuous", false, "DoubleDown", "RightHitWhenLeft"},
        {"RightHitWhenLeft", false, "DoubleDown", "RightHitWhenLeft"},
        {"BothContinuous", false, "DoubleDown", "BothHit"},
        {"Miss", false, "RightDown", "RightHit"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.from) + " + " + k.msg);
        enter(k.from);
        // Written for every row because the runner is shared: the true left by the three boss rows
        // would turn the next row's ignored LeftDown into MidHit.
        player().isBossing = k.bossing;
        player().OnMessage("Input", k.msg);
        EXPECT_EQ(c->CurrentState(), byName(k.to));
    }
    enter("Run");
    // From Run, with the boss flag false after the last row, the same text sent as "Input" would
    // lead to LeftHit, so staying in Run shows that the message name is checked.
    player().OnMessage("Touch", "LeftDown");  // not an input
    EXPECT_EQ(c->CurrentState(), byName("Run"));
    // Raised by hand first, so that the next checks show SetSpeed clearing the flag as well as
    // storing the speed.
    player().isBossing = true;
    player().SetSpeed(30);
    EXPECT_FALSE(player().isBossing);
    EXPECT_EQ(player().Runner().speed, 30);
}

TEST_F(RunnerStates, HoldsCombineAcrossLanesAndLetGoOneAtATime) {
    struct Case {
        const char* from;
        int line;  // 1 left, 2 right
        const char* to;
    };
    const Case cases[] = {
        {"Run", 1, "LeftContinuous"},
        {"Run", 2, "RightContinuous"},
        {"LeftHit", 2, "RightContinuous"},
        {"RightContinuous", 1, "BothContinuous"},
        {"RightContinuous", 2, "RightContinuous"},
        {"LeftHitWhenRight", 1, "BothContinuous"},
        {"LeftHitWhenRight", 2, "LeftHitWhenRight"},
        {"LeftContinuous", 2, "BothContinuous"},
        {"LeftContinuous", 1, "LeftContinuous"},
        {"RightHitWhenLeft", 2, "BothContinuous"},
        {"BothContinuous", 1, "BothContinuous"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.from) + " hold " + std::to_string(k.line));
        enter(k.from);
        player().InContinuousState(k.line);
        EXPECT_EQ(c->CurrentState(), byName(k.to));
    }

    // Both held: letting go of the left keeps the right, then back to running.
    enter("BothContinuous");
    // No frame runs between the two releases, so each must switch the state at once. The second
    // one finds only the right hold left, which is why it ends in Run.
    player().OverPlayerLongPress(1);
    EXPECT_EQ(c->CurrentState(), byName("RightContinuous"));
    player().OverPlayerLongPress(2);
    EXPECT_EQ(c->CurrentState(), byName("Run"));
    // Entered again because the releases above ended in Run; now the right lane goes first and the
    // left hold has to survive.
    enter("BothContinuous");
    player().OverPlayerLongPress(2);
    EXPECT_EQ(c->CurrentState(), byName("LeftContinuous"));
}

TEST_F(RunnerStates, AHoldGoingOnLeavesItsStateAndBeatLoopAlone) {
    player().InContinuousState(1);
    frame();
    frame();
    // Taken after two frames, so that a hold started again by the second call, with only one frame
    // behind it, would stay below this value.
    const float held = c->CurrentState()->durationTime;
    ParticleSystem& beat = *rig(*info).beatEffect[0];
    ASSERT_TRUE(beat.main.looping);
    beat.transform().setLocalPosition({0, 9, 0});  // moved by a tap meanwhile
    player().InContinuousState(1);
    frame();
    EXPECT_EQ(c->CurrentState(), byName("LeftContinuous"));
    EXPECT_GT(c->CurrentState()->durationTime, held);  // not started again
    // Starting a beat loop puts the effect back at its rest place, so the 9 survives only if the
    // repeated call leaves the running loop alone.
    EXPECT_EQ(beat.transform().localPosition().y, 9);
    // The hold's effects: the whirl of the left hand and its panel pressed.
    EXPECT_TRUE(rig(*info).Obj(rig(*info).whirlWeaponEffect[0])->activeSelf());
    EXPECT_EQ(rig(*info).Obj(rig(*info).clickPanelEffect[0])->layer(), 10);

    player().OverPlayerLongPress(1);
    // Release only ends the looping and lets the particles already out finish. The idle ring
    // returns by moving from the hidden layer 10 back to layer 0.
    EXPECT_FALSE(beat.main.looping);
    EXPECT_EQ(rig(*info).Obj(rig(*info).clickPanelEffect[0])->layer(), 0);
}

TEST_F(RunnerStates, EventsRunInOrderOnceDueAndEndingDropsTheRest) {
    enter("Run");
    State& s = *c->CurrentState();
    // Entering Run may queue an event of its own, which would run among the ones added here and
    // spoil the recorded order.
    s.stateEventsList.clear();
    std::vector<std::string> ran;
    // Queued first although it is due after the next one, so the order of running must follow the
    // due times and not the order of adding.
    s.AddStateEvent({0.05f, [&] { ran.push_back("late"); }});
    // This callback adds to the list that is being worked through, so the update has to cope with
    // the list growing under it.
    s.AddStateEvent({0, [&] {
                         ran.push_back("first");
                         // Added while running: due already, but not before the next update.
                         s.AddStateEvent({0, [&] { ran.push_back("added"); }});
                     }});
    s.AddStateEvent({0.5f, [&] { ran.push_back("never"); }});
    // An update compares events with the state time from before its own step: the three calls see
    // 0, 0.03 and 0.06. The event at 0.05 therefore waits for the third call, although the time
    // has reached 0.06 by the end of the second.
    s.OnUpdate(0.03f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    s.OnUpdate(0.03f);  // state time 0.03: only the added one
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
    s.OnUpdate(0.03f);  // 0.06: the late one
    EXPECT_EQ(ran.back(), "late");
    // The event at 0.5 is still queued here. Ending must drop it, or it would fire during a later
    // stay in the same state object.
    s.OnEnd();
    EXPECT_TRUE(s.stateEventsList.empty());
}

TEST_F(RunnerStates, RunTriggersTheAnimatorOnlyAfterStatesThatDoNotRunBackThemselves) {
    struct Case {
        const char* before;
        bool trigger;
    };
    // After the side hits and the two-handed hit no trigger is queued, because a second one would
    // start the run again on top of the animator's own way back. Run entered from Run does queue
    // one.
    for (const Case k : {Case{"LeftHit", false}, Case{"RightHit", false}, Case{"BothHit", false},
                         Case{"MidHit", true}, Case{"LeftContinuous", true}, Case{"Miss", true},
                         Case{"Run", true}}) {
        SCOPED_TRACE(k.before);
        enter(k.before);
        enter("Run");
        // Counted before any frame runs, while the trigger event is still waiting in the list.
        EXPECT_EQ(c->CurrentState()->stateEventsList.size(), k.trigger ? 1u : 0u);
    }
}

TEST_F(RunnerStates, ATapSwingsAFreshVariantShowsItsBladeAndRunsBackWhenTheSwingEnds) {
    enter("Run");
    // A swing is started from a settled run, so the first tap meets the same animator state as the
    // later ones, which wait for it at the end of the loop.
    stepUntil([&] { return animator().currentState().is("Armature|Run1"); });
    int last = -1;
    for (int hit = 0; hit < 6; ++hit) {
        SCOPED_TRACE(hit);
        // Lanes alternate, so the comparison with the last variant spans both hands: a right swing
        // may not repeat the variant of the left swing before it. The initial -1 lets the first
        // tap pass.
        const bool left = hit % 2 == 0;
        player().OnMessage("Input", left ? "LeftDown" : "RightDown");
        // The two hit states are different types, and the cast gives the conditional operator the
        // common base it needs to form one reference.
        auto& side = left ? static_cast<SideHitAnimationState&>(*c->LeftHit_AnimationState)
                          : *c->RightHit_AnimationState;
        frame();  // the trigger reaches the animator, which enters the attack
        const int variant = animator().getInteger("RandomAttackID");
        EXPECT_NE(variant, last);
        last = variant;
        EXPECT_EQ(side.hitBladeEffectIndex, variant + (left ? 0 : 3));
        // The blade shows 0.022 / 1.5 s in for the first variant, else 0.044 / 1.5 s.
        const float due = (variant == 0 ? 0.022f : 0.044f) / 1.5f;
        ParticleSystem& slash = *blade(side.hitBladeEffectIndex).getComponent<ParticleSystem>();
        ASSERT_TRUE(stepUntil([&] { return slash.isPlaying(); }, 0.2));
        // The due time is about 0.0147 s for the first variant and 0.0293 s for the others.
        // Neither falls on a frame, so 1.5 frames, or 0.025 s, of slack are allowed.
        EXPECT_NEAR(side.durationTime, due, 1.5 * kFrame);
        ASSERT_TRUE(stepUntil([&] { return c->CurrentState() == byName("Run"); }, 1.0));
        // Hiding a blade stops its emission only; particles already out may still be alive, so
        // isEmitting is the value to ask.
        EXPECT_FALSE(slash.isEmitting());
        EXPECT_TRUE(stepUntil([&] { return animator().currentState().is("Armature|Run1"); }, 0.3));
    }
}

TEST_F(RunnerStates, ASecondTapOfALaneStartsItsHitAgain) {
    player().OnMessage("Input", "LeftDown");
    // An index below 0 means that no blade has been picked yet, so the wait ends once there is a
    // first blade whose hiding can be checked.
    stepUntil([&] { return c->LeftHit_AnimationState->hitBladeEffectIndex >= 0; });
    const int first = c->LeftHit_AnimationState->hitBladeEffectIndex;
    // Moves the left panel away from idle, so the layer check at the end shows that the restart
    // puts it back.
    rig(*info).ClickPanelSetState(0, 1);
    player().OnMessage("Input", "LeftDown");
    EXPECT_EQ(c->CurrentState(), byName("LeftHit"));
    EXPECT_EQ(c->LastState(), byName("LeftHit"));
    // No frame has run since the second tap, so the time is exactly 0 and the first blade must
    // already have been stopped by the switch itself.
    EXPECT_EQ(c->CurrentState()->durationTime, 0);
    ASSERT_EQ(c->CurrentState()->stateEventsList.size(), 1u);  // only the new trigger
    EXPECT_FALSE(blade(first).getComponent<ParticleSystem>()->isEmitting());
    EXPECT_EQ(rig(*info).Obj(rig(*info).clickPanelEffect[0])->layer(), 0);  // idle ring back
}

TEST_F(RunnerStates, TwoHandedAndHeldHitsHandOverWhenTheirAnimationEnds) {
    struct Case {
        const char* hold;  // "" for none
        const char* hit;
        std::vector<int> blades;
        const char* after;
    };
    // A hit made during a hold returns to that hold, not to Run, and shows one blade because the
    // other hand is busy; without a hold both hands strike.
    const Case cases[] = {
        {"", "BothHit", {6, 8}, "Run"},
        {"RightContinuous", "LeftHitWhenRight", {7}, "RightContinuous"},
        {"LeftContinuous", "RightHitWhenLeft", {9}, "LeftContinuous"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hit);
        // The case before may have ended in a hold, so each one goes back to a settled run first.
        enter("Run");
        stepUntil([&] { return animator().currentState().is("Armature|Run1"); });
        if (*k.hold) {
            enter(k.hold);
            stepUntil([&] { return !animator().isInTransition(); }, 0.5);
        }
        player().OnMessage("Input", "DoubleDown");
        ASSERT_EQ(c->CurrentState(), byName(k.hit));
        // The blades show 0.0444 s in.
        for (int i = 0; i < 2; ++i) frame();
        // Two frames make 0.033 s, short of the 0.0444 s at which the blades are due.
        for (int b : k.blades) EXPECT_FALSE(blade(b).getComponent<ParticleSystem>()->isPlaying());
        // Two more frames make 0.067 s, which is past it.
        for (int i = 0; i < 2; ++i) frame();
        for (int b : k.blades) EXPECT_TRUE(blade(b).getComponent<ParticleSystem>()->isPlaying());
        // Waits for any change of state, so that a hand-over to the wrong state is reported by the
        // next check and not as a timeout.
        ASSERT_TRUE(stepUntil([&] { return c->CurrentState() != byName(k.hit); }, 1.5));
        EXPECT_EQ(c->CurrentState(), byName(k.after));
        for (int b : k.blades) EXPECT_FALSE(blade(b).getComponent<ParticleSystem>()->isEmitting());
    }
}

TEST_F(RunnerStates, AHitDuringAHoldUsesItsAgainTriggerWhenRepeated) {
    enter("RightContinuous");
    player().OnMessage("Input", "DoubleDown");
    frame();
    EXPECT_TRUE(stepUntil([&] { return animator().currentState().is("Armature|Attack4_1"); }, 0.3));
    // Enters the same code state a second time, while the animator is already in the attack, so
    // the restart has to come from a different trigger than the first hit's.
    player().OnMessage("Input", "DoubleDown");
    // Makes the check after the frame meaningful: a trigger that the controller lacks could not be
    // set either.
    EXPECT_TRUE(animator().hasParameter("AnyToAttack4_1"));
    frame();  // the again-trigger was set and taken: the hit plays from its start
    EXPECT_FALSE(animator().isTriggerSet("AnyToAttack4_1"));
    // Neither trigger may stay set, since a leftover one would start another attack later.
    EXPECT_FALSE(animator().isTriggerSet("Attack4_1R"));
    // During the blend the restarted attack is the next state and afterwards the current one.
    // Below 0.2 of its length it can't be the first hit simply playing on.
    EXPECT_LT(animator().isInTransition() ? animator().nextState().normalizedTime
                                          : animator().currentState().normalizedTime,
              0.2f);
}

TEST_F(RunnerStates, ALostRunShowsTheMissEffectIntoTheIdleAfterIt) {
    enter("Run");
    frame();
    player().SetMissState(true);
    // Compared before any frame, so the sound has to be asked for by the switch itself, exactly
    // once.
    EXPECT_EQ(sounds, (std::vector<std::string>{"miss"}));
    EXPECT_FALSE(player().IsMissOver(true));
    Object& miss = *rig(*info).Obj(rig(*info).missEffect);
    // Due at 0.1 / speed s of state time, added once the animator is in the miss.
    ASSERT_TRUE(stepUntil([&] { return miss.activeSelf(); }, 0.5));
    EXPECT_TRUE(animator().currentState().is("Armature|Miss"));
    // The delay is divided by the speed of the animator state, so that the effect keeps its place
    // in a faster or slower animation.
    const float speed = animator().currentState().speed;
    EXPECT_GE(c->CurrentState()->durationTime + kFrame, 0.1f / speed);
    // The upper bound allows 2.5 frames, about 0.042 s, because the event is queued only once the
    // animator has reached the miss and then runs on a whole frame.
    EXPECT_LE(c->CurrentState()->durationTime, 0.1f / speed + 2.5 * kFrame);
    ASSERT_TRUE(stepUntil([&] { return c->CurrentState() == byName("OverIdle"); }, 2));
    EXPECT_TRUE(player().IsMissOver(true));
    // The effect outlives the miss state; it is the end of OverIdle, forced below by an input,
    // that hides it.
    EXPECT_TRUE(miss.activeSelf());
    player().OnMessage("Input", "LeftDown");  // OverIdle ends
    EXPECT_FALSE(miss.activeSelf());
}

TEST_F(RunnerStates, ReviveReportsItsEndWhenItRunsAgainOrAtOnceWithoutItsAnimation) {
    player().SetMissState(false);
    stepUntil([&] { return c->CurrentState() == byName("OverIdle"); });
    // Drops what the lost run asked for, so the comparison below sees the revive sound alone.
    sounds.clear();
    enter("Revive");
    EXPECT_EQ(sounds, (std::vector<std::string>{"revive"}));
    auto& revive = *c->Revive_AnimationState;
    EXPECT_FALSE(revive.isReviveEnd);
    ASSERT_TRUE(stepUntil([&] { return revive.isReviveEnd; }, 2));
    EXPECT_TRUE(animator().currentState().is("Armature|Run1"));
    EXPECT_EQ(c->CurrentState(), &revive);  // it stays until the run starts

    // A rig whose animator has no revive animation.
    std::string error;
    // Has the Revive trigger but only a run state, so setting the trigger leads nowhere and no
    // animation can ever signal the end.
    auto bare = parseAnimatorController(
        "<animator><parameter name=\"Revive\" type=\"trigger\"/><clip name=\"c\" length=\"1\"/>"
        "<layer name=\"Base\"><state name=\"Armature|Run1\" clip=\"c\"/></layer></animator>",
        "bare", {}, &error);
    ASSERT_TRUE(bare) << error;
    animator().setController(bare);
    enter("Revive");
    // Checked without a frame in between: with nothing to wait for, the end must be reported on
    // entering, or a caller waiting for the flag would wait for ever.
    EXPECT_TRUE(revive.isReviveEnd);
}

TEST_F(RunnerStates, TheRunStartTurnsRoundJumpsOrRuns) {
    // StartRunAnimation chooses by what the animator is playing: the turn from the initial state,
    // the jump from the weapon pose, and the code-side Run state when the run is already playing.
    player().SetInitAnimationState();
    frame();
    EXPECT_EQ(c->CurrentState(), nullptr);
    player().StartRunAnimation();
    // Asked before the next frame, because the animator uses the trigger up once it takes the
    // transition.
    EXPECT_TRUE(animator().isTriggerSet("trunaround"));
    EXPECT_EQ(c->CurrentState(), nullptr);  // the code side has no state yet
    EXPECT_FALSE(rig(*info).Obj(info->bodyEffects[0])->activeSelf());
    ASSERT_TRUE(stepUntil([&] { return animator().currentState().is("Armature|Run1"); }, 2));

    // Sends the animator to the weapon pose by hand, to reach the second of the three starts.
    animator().setTrigger("weapon");
    ASSERT_TRUE(stepUntil([&] { return animator().currentState().is("Armature|Weapons"); }, 1));
    player().StartRunAnimation();
    EXPECT_TRUE(animator().isTriggerSet("jump"));

    ASSERT_TRUE(stepUntil([&] { return animator().currentState().is("Armature|Run1"); }, 2));
    player().StartRunAnimation();
    EXPECT_EQ(c->CurrentState(), byName("Run"));
}

}  // namespace
}  // namespace qv::game::test
