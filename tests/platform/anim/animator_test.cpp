/*
 * Drives an Animator in fixed world steps of 0.125 s and judges it by its effects: the body's
 * position, the visor's active flag, the glow value, the reported state and the order of
 * callbacks. The shared rig gives its states different positions, so a coordinate tells which
 * state is posing the body. Tests that need other transitions load a controller of their own over
 * it. The final test leaves the Animator out and checks the loader's error texts.
 */
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animation_loader.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

// Gives the float channel of the idle clip something to write to; the animator reaches it through
// the "Glow.value" binding, not directly.
struct Glow : Component {
    float value = 0;
};

// Idle and Run differ in where they hold the body (x 0 and x 10); the attack
// machine picks one of two hits by an int, hides the visor, and exits to Run.
constexpr const char* kRig = R"(<animator>
  <clip name="idle" length="1" loop="true">
    <position path="Body" keys="0: 0 0 0"/>
    <float path="Body" property="Glow.value" keys="0: 0; 1: 1"/>
  </clip>
  <clip name="run" length="0.5" loop="true">
    <position path="Body" keys="0: 10 0 0"/>
    <event time="0.25" name="step" text="left"/>
  </clip>
  <clip name="hit0" length="0.25">
    <position path="Body" keys="0: 0 1 0"/>
    <active path="Body/Visor" keys="0: false"/>
  </clip>
  <clip name="hit1" length="0.25">
    <position path="Body" keys="0: 0 2 0"/>
  </clip>
  <parameter name="run" type="bool"/>
  <parameter name="attack" type="trigger"/>
  <parameter name="unused" type="trigger"/>
  <parameter name="variant" type="int"/>
  <layer name="base" default="Idle">
    <state name="Idle" clip="idle">
      <transition to="Run" duration="0.5"><when param="run"/></transition>
    </state>
    <state name="Run" clip="run">
      <transition to="Idle"><when param="run" op="false"/></transition>
    </state>
    <machine name="Attack" exit="Run">
      <entry to="Hit1"><when param="variant" op="eq" value="1"/></entry>
      <state name="Hit0" clip="hit0"><transition to="exit"/></state>
      <state name="Hit1" clip="hit1"><transition to="exit"/></state>
    </machine>
    <any to="Attack"><when param="attack"/></any>
  </layer>
</animator>)";

// The world is declared first because the references below are initialised from it in declaration
// order. The Animator sits on robot, and the clip paths "Body" and "Body/Visor" are relative to
// that object, so the names and parents here must match the rig.
struct AnimatorTest : ::testing::Test {
    World world;
    Object& robot = world.create("robot");
    Object& body = world.create("Body", &robot);
    Object& visor = world.create("Visor", &body);
    Glow& glow = body.addComponent<Glow>();
    Animator& animator = robot.addComponent<Animator>();
    std::vector<std::string> journal;

    static void SetUpTestSuite() {
        // Bindings are defined by name through a static call, so once per suite is enough, and
        // this runs before the first SetUp loads a clip that uses the name. Both functions return
        // false when the object has no Glow, which tells the caller that nothing was read or
        // written.
        PropertyBindings::define(
            "Glow.value",
            [](Object& o, float& v) {
                auto* g = o.getComponent<Glow>();
                if (g) v = g->value;
                return g != nullptr;
            },
            [](Object& o, float v) {
                auto* g = o.getComponent<Glow>();
                if (g) g->value = v;
                return g != nullptr;
            });
    }
    void SetUp() override { animator.setController(controller(kRig)); }

    // Uses EXPECT_TRUE because the fatal ASSERT forms cannot be used in a function that returns a
    // value. On a parse failure the loader's message is reported and the null pointer is returned.
    static std::shared_ptr<AnimatorController> controller(const char* xml) {
        std::string error;
        auto c = parseAnimatorController(xml, "rig.xml", ".", &error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    // Runs whole steps, rounding up: 0.25 gives two and 0.1 would give one. A step of 0.125 is
    // exact in binary, so the sum does not drift and the loop count is predictable.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.125f) world.step(0.125);
    }
    float x() const { return body.transform().localPosition().x; }
    float y() const { return body.transform().localPosition().y; }
};

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoPosesOverItsDuration) {
    // Two steps into a one-second channel from 0 to 1 give 0.25.
    run(0.25f);
    EXPECT_TRUE(animator.currentState().is("Idle"));
    EXPECT_NEAR(glow.value, 0.25f, 1e-5) << "a float property follows its channel";
    animator.setBool("run", true);
    world.step(0.125);  // the fade starts at the end of this frame
    EXPECT_TRUE(animator.isInTransition());
    // The fade lasts 0.5 s, so two steps bring it to half and two more finish it.
    run(0.25f);
    EXPECT_NEAR(animator.transitionProgress(), 0.5f, 1e-5);
    EXPECT_NEAR(x(), 5, 1e-4) << "half-way between x 0 and x 10";
    EXPECT_TRUE(animator.currentState().is("Idle"))
        << "the source stays current until the fade ends";
    EXPECT_TRUE(animator.nextState().is("Run"));
    run(0.25f);
    EXPECT_FALSE(animator.isInTransition());
    EXPECT_TRUE(animator.currentState().is("Run"));
    // Compared exactly: once the fade is over, nothing of Idle's x 0 may remain mixed in.
    EXPECT_EQ(x(), 10);
}

TEST_F(AnimatorTest, TriggersLatchUntilATransitionConsumesThem) {
    animator.setTrigger("unused");
    run(0.5f);
    EXPECT_TRUE(animator.isTriggerSet("unused")) << "no transition tests it: it stays set";
    animator.resetTrigger("unused");
    EXPECT_FALSE(animator.isTriggerSet("unused"));

    animator.setTrigger("attack");
    // One step is enough for the whole chain: the any-state transition consumes the trigger, the
    // machine is entered, and since variant was not set its entry to Hit1 does not match, which
    // leaves Hit0. The transition has no duration, so the pose and the hidden visor show in the
    // same step.
    world.step(0.125);
    EXPECT_FALSE(animator.isTriggerSet("attack"));
    EXPECT_TRUE(animator.currentState().is("Hit0"));
    EXPECT_EQ(animator.currentState().machine, "Attack");
    EXPECT_EQ(y(), 1);
    EXPECT_FALSE(visor.activeSelf());
    world.step(0.125);
    EXPECT_TRUE(animator.currentState().is("Hit0")) << "a consumed trigger does not fire again";
}

TEST_F(AnimatorTest, AnyStateInterruptsAFadeAndMachineEntriesPickByInt) {
    // The callback has to run after the machine is chosen but before its entries are tested.
    // Otherwise variant would still be 0 and the machine would start in Hit0.
    animator.onMachineEnter("Attack", robot, [&](const MachineEvent& e) {
        journal.push_back(std::string("enter ") + (e.natural ? "natural" : "direct"));
        animator.setInteger("variant", 1);  // chooses the entry in the same frame
    });
    animator.setBool("run", true);
    // The first step starts the fade and the second moves it 0.125 s into its 0.5 s, so the attack
    // arrives in the middle.
    run(0.25f);
    ASSERT_TRUE(animator.isInTransition());
    animator.setTrigger("attack");
    world.step(0.125);
    EXPECT_FALSE(animator.isInTransition()) << "the cut to the attack ends the fade";
    EXPECT_TRUE(animator.currentState().is("Hit1"));
    EXPECT_EQ(y(), 2);
    EXPECT_EQ(journal, std::vector<std::string>{"enter natural"});
}

TEST_F(AnimatorTest, MachineLeaveTellsANaturalExitFromAnInterruption) {
    // Tells the two ways out apart: natural is true when a state reaches the machine's exit, and
    // false when another transition or a direct call cuts it off.
    animator.onMachineLeave("Attack", robot, [&](const MachineEvent& e) {
        journal.push_back(e.natural ? "natural" : "interrupted");
    });
    animator.onStateLeave("Hit0", robot,
                          [&](const AnimatorStateInfo&) { journal.push_back("left Hit0"); });
    animator.setBool("run", true);  // Run keeps running once the attack hands back to it

    animator.setTrigger("attack");
    run(0.5f);  // Hit0 plays its quarter second, then exits to Run
    EXPECT_TRUE(animator.currentState().is("Run"));
    // The machine's leave callback comes before that of the state inside it.
    EXPECT_EQ(journal, (std::vector<std::string>{"natural", "left Hit0"}));

    journal.clear();
    animator.setTrigger("attack");
    world.step(0.125);
    animator.setTrigger("attack");  // a second hit restarts the machine
    // The any-state transition may target the machine that is already running: it is left as
    // interrupted, Hit0 is left too, and the machine is entered again.
    world.step(0.125);
    animator.crossFade("Idle", 0.1f);  // and code cuts the attack short
    // The last cut adds no second "left Hit0": crossFade leaves the machine at once, but Hit0
    // remains the current state while the fade runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"interrupted", "left Hit0", "interrupted"}));
}

TEST_F(AnimatorTest, IntegerConditionsCompareAsTheySay) {
    // Each operator has its own parameter and target, so the state reached names the condition
    // that matched. Parameters that a case does not set stay at 0, which satisfies none of the
    // four conditions.
    constexpr const char* xml = R"(<animator>
      <parameter name="a" type="int"/>
      <parameter name="b" type="int"/>
      <parameter name="c" type="int"/>
      <parameter name="d" type="int"/>
      <layer default="Start">
        <state name="Start">
          <transition to="Eq"><when param="a" op="eq" value="3"/></transition>
          <transition to="Ne"><when param="b" op="ne" value="0"/></transition>
          <transition to="Gt"><when param="c" op="gt" value="3"/></transition>
          <transition to="Lt"><when param="d" op="lt" value="-1"/></transition>
        </state>
        <state name="Eq"/><state name="Ne"/><state name="Gt"/><state name="Lt"/>
      </layer>
    </animator>)";
    struct Case {
        const char* param;
        int value;
        const char* expected;
    };
    // Includes the values right at the limit: 3 is not greater than 3, and -1 is not less than -1.
    const Case cases[] = {{"a", 3, "Eq"},    {"a", 2, "Start"}, {"b", -4, "Ne"},   {"c", 4, "Gt"},
                          {"c", 3, "Start"}, {"d", -2, "Lt"},   {"d", -1, "Start"}};
    const auto c = controller(xml);
    for (const Case& k : cases) {
        // Setting the controller again starts each case from Start with fresh parameters. Without
        // it the first case would leave the layer in Eq, which has no way out.
        animator.setController(c);
        animator.setInteger(k.param, k.value);
        world.step(0.125);
        EXPECT_TRUE(animator.currentState().is(k.expected)) << k.param << " = " << k.value;
    }
}

TEST_F(AnimatorTest, ExitTimeWaitsForItsPointInTheStateAndLoopsCheckEveryPass) {
    // Exit times are fractions of the state's clip, not seconds: exitTime 1 on the half-second
    // clip means 0.5 s.
    constexpr const char* xml = R"(<animator>
      <clip name="once" length="0.5"><position keys="0: 0 0 0"/></clip>
      <clip name="loop" length="1" loop="true"><position keys="0: 0 0 0"/></clip>
      <parameter name="go" type="trigger"/>
      <layer default="Once">
        <state name="Once" clip="once"><transition to="Loop" exitTime="1"/></state>
        <state name="Loop" clip="loop">
          <transition to="Done" exitTime="0.5"><when param="go"/></transition>
        </state>
        <state name="Done"/>
      </layer>
    </animator>)";
    animator.setController(controller(xml));
    // Three steps reach 0.75 of the clip, just short of the exit; the fourth reaches 1.
    run(0.375f);
    EXPECT_TRUE(animator.currentState().is("Once"));
    world.step(0.125);
    EXPECT_TRUE(animator.currentState().is("Loop"));
    run(0.75f);  // 0.75 into the loop: past its exit point without the trigger
    animator.setTrigger("go");
    // The exit point comes round once per pass, at 0.5, 1.5 and so on. The trigger set at 0.75
    // missed the first and has to wait, and it stays set meanwhile because only a transition that
    // is taken consumes it.
    run(0.5f);  // 1.25: the next pass's exit point is still ahead
    EXPECT_TRUE(animator.currentState().is("Loop"));
    EXPECT_TRUE(animator.isTriggerSet("go"));
    run(0.25f);  // 1.5: crossed
    EXPECT_TRUE(animator.currentState().is("Done"));
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndSpeedScalesTime) {
    std::vector<std::string> steps;
    animator.onEvent(robot,
                     [&](const AnimationEvent& e) { steps.push_back(e.name + ":" + e.text); });
    // Needed before play: with run false, Run's own transition would lead straight back to Idle.
    animator.setBool("run", true);
    animator.play("Run");
    // The run clip lasts 0.5 s with its event at 0.25, so one second holds two passes and two
    // events.
    run(1);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], "step:left");
    // normalizedTime counts passes and does not wrap at 1.
    EXPECT_NEAR(animator.currentState().normalizedTime, 2, 1e-5);
    animator.setSpeed(0);
    run(1);
    EXPECT_EQ(steps.size(), 2u);
    // At double speed, half a second covers one second of the clip, which is two more events.
    animator.setSpeed(2);
    run(0.5f);
    EXPECT_EQ(steps.size(), 4u);
    // The second argument is the normalized time to start from, and it is visible without a step.
    animator.play("Idle", 0.5f);
    EXPECT_NEAR(animator.currentState().normalizedTime, 0.5f, 1e-6);
    // States can be looked up by hash or by name, and one inside a machine is found by its plain
    // name.
    EXPECT_TRUE(animator.hasState(0, animatorHash("Hit1")));
    EXPECT_FALSE(animator.hasState(0, "Armature"));
}

TEST_F(AnimatorTest, CallbacksDieWithTheirOwner) {
    Object& listener = world.create("listener");
    int calls = 0;
    animator.onStateEnter("", listener, [&](const AnimatorStateInfo&) { ++calls; });
    world.step(0.125);
    EXPECT_EQ(calls, 1) << "the layer enters its default state";
    // The registration belongs to the listener object, not to the animator, so destroying that
    // object ends it and entering Run leaves calls at 1.
    world.destroy(listener);
    animator.play("Run");
    EXPECT_EQ(calls, 1);
}

TEST(AnimationLoader, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* xml;
        const char* expected;
    };
    // The line breaks inside the documents are part of the test: they put the faulty element on
    // the line that the message must name.
    const Case cases[] = {
        {"<animator>\n<layer>\n<state name=\"A\" clip=\"missing\"/>\n</layer>\n</animator>",
         "rig.xml:3: no clip named \"missing\""},
        {"<animator>\n<layer>\n<state name=\"A\">\n<transition "
         "to=\"B\"/>\n</state>\n</layer>\n</animator>",
         "rig.xml:4: no state or machine named \"B\""},
        {"<animator>\n<parameter name=\"t\" type=\"trigger\"/>\n<layer><state name=\"A\">\n"
         "<transition to=\"A\"><when param=\"t\" op=\"gt\" "
         "value=\"1\"/></transition>\n</state></layer>\n</animator>",
         "rig.xml:4: a trigger can only be tested for being set"},
        {"<animator>\n<layer>\n<state name=\"A\"/>\n<state name=\"A\"/>\n</layer>\n</animator>",
         "rig.xml:4: a second state or machine named \"A\" in this layer"},
        {"<animator>\n<layer><state name=\"A\"/></layer>\n<broken", "rig.xml:3:"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseAnimatorController(c.xml, "rig.xml", ".", &error));
        // rfind from position 0 can match at the very start only, so this is a prefix test. The
        // broken document needs it, because just the file and line are fixed there and the rest of
        // the text is left open.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    }
    std::string error;
    // A position key needs three numbers after its time, and this one has two.
    EXPECT_FALSE(parseAnimationClip("<clip>\n<position path=\"A\" keys=\"0: 1 2\"/>\n</clip>",
                                    "c.xml", &error));
    EXPECT_EQ(error, "c.xml:2: cannot read the key \"0: 1 2\" (time: value)");
}

}  // namespace
}  // namespace qv
