#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/component_ref.h"

namespace qv {
namespace {

// Records every hook it sees into a shared journal.
struct Recorder : Component {
    explicit Recorder(std::vector<std::string>& journal, std::string tag = "")
        : journal(journal), tag(std::move(tag)) {}
    void onCreate() override { journal.push_back(tag + "create"); }
    void onEnable() override { journal.push_back(tag + "enable"); }
    void onStart() override { journal.push_back(tag + "start"); }
    void onFixedStep() override { journal.push_back(tag + "fixed"); }
    void onStep() override { journal.push_back(tag + "step"); }
    void onLateStep() override { journal.push_back(tag + "late"); }
    void onDisable() override { journal.push_back(tag + "disable"); }
    void onDestroy() override { journal.push_back(tag + "destroy"); }
    std::vector<std::string>& journal;
    std::string tag;
};

TEST(World, CallbacksRunInOrderAndStopAfterDestroy) {
    std::vector<std::string> journal;  // outlives the world, which logs into it as it goes
    World world;
    Object& o = world.create("a");
    o.addComponent<Recorder>(journal);
    world.step(0.02);
    world.destroy(o);
    EXPECT_EQ(world.get(o.id()), nullptr) << "a destroyed object reads as none at once";
    world.step(0.02);
    std::vector<std::string> expected{"create", "enable", "start",   "fixed",
                                      "step",   "late",   "disable", "destroy"};
    EXPECT_EQ(journal, expected);
}

TEST(World, StaleHandlesReadAsNoneAfterSlotReuse) {
    std::vector<std::string> journal;  // outlives the world, which logs into it as it goes
    World world;
    Object& a = world.create("a");
    ObjectId old = a.id();
    Ref<Recorder> ref = &a.addComponent<Recorder>(journal);
    world.destroy(a);
    world.step(0.016);
    Object& b = world.create("b");
    EXPECT_EQ(b.id().slot, old.slot);
    EXPECT_EQ(world.get(old), nullptr);
    EXPECT_FALSE(ref);
}

TEST(World, InactiveObjectWaitsForCreationAndStart) {
    std::vector<std::string> journal;  // outlives the world, which logs into it as it goes
    World world;
    Object& parent = world.create("parent");
    parent.setActive(false);
    Object& child = world.create("child", &parent);
    child.addComponent<Recorder>(journal);
    world.step(0.016);
    EXPECT_TRUE(journal.empty());
    parent.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"create", "enable"}));
    world.step(0.016);
    EXPECT_EQ(journal[2], "start");
    parent.setActive(false);
    EXPECT_EQ(journal.back(), "disable");
}

TEST(World, AStartWaitsInTheQueueOnceHoweverOftenItsObjectComesAndGoes) {
    // A pooled object taken out and put back each frame, with a component that
    // is disabled (its start never runs) and one shown only between frames.
    std::vector<std::string> journal;  // outlives the world, which logs into it as it goes
    World world;
    Object& pooled = world.create("pooled");
    Recorder& disabled = pooled.addComponent<Recorder>(journal, "d");
    disabled.setEnabled(false);
    Object& flicker = world.create("flicker");
    flicker.addComponent<Recorder>(journal, "f");
    for (int frame = 0; frame < 200; ++frame) {
        pooled.setActive(false);
        pooled.setActive(true);
        flicker.setActive(true);
        flicker.setActive(false);
        world.step(0.016);
    }
    EXPECT_EQ(world.pendingStartCount(), 2u);
    flicker.setActive(true);
    world.step(0.016);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "fstart"), 1);
    EXPECT_EQ(world.pendingStartCount(), 1u);
    disabled.setEnabled(true);
    world.step(0.016);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "dstart"), 1);
    EXPECT_EQ(world.pendingStartCount(), 0u);
}

// Steps only, and adds a Stepper to its object on its first step.
struct Stepper : Component {
    Stepper(std::vector<std::string>& journal, std::string tag, bool spawns)
        : journal(journal), tag(std::move(tag)), spawns(spawns) {}
    void onStep() override {
        journal.push_back(tag);
        if (spawns) {
            spawns = false;
            object().addComponent<Stepper>(journal, tag + "+", false);
        }
    }
    std::vector<std::string>& journal;
    std::string tag;
    bool spawns;
};

TEST(World, StepsKeepCreationOrderPastComponentsWithoutSteps) {
    // Components without a step leave the stepping lists after their first
    // frame; those with one keep their order, and one added during a step
    // steps from its next frame on.
    std::vector<std::string> journal;  // outlives the world, which logs into it as it goes
    World world;
    Object& o = world.create("o");
    o.addComponent<Stepper>(journal, "a", true);
    o.addComponent<Component>();
    Object& quiet = world.create("quiet");
    quiet.addComponent<Component>();
    o.addComponent<Stepper>(journal, "b", false);
    for (int frame = 0; frame < 3; ++frame) world.step(0.016);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a", "b", "a+", "a", "b", "a+"}));
    journal.clear();
    o.setActive(false);
    world.step(0.016);
    EXPECT_TRUE(journal.empty());
    o.setActive(true);
    world.step(0.016);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a+"}));
}

TEST(World, InstantiateBracketDelaysCreationUntilFieldsAreSet) {
    std::vector<std::string> journal;  // outlives the world, which logs into it as it goes
    World world;
    world.beginInstantiate();
    Object& o = world.create("o");
    auto& r = o.addComponent<Recorder>(journal);
    r.tag = "set:";
    EXPECT_TRUE(journal.empty());
    world.endInstantiate();
    EXPECT_EQ(journal, (std::vector<std::string>{"set:create", "set:enable"}));
}

TEST(World, ImmediateDestroyInsideStepIsSafe) {
    struct Killer : Component {
        Object* victim = nullptr;
        void onStep() override {
            if (victim) world().destroyImmediate(*victim);
            victim = nullptr;
        }
    };
    std::vector<std::string> journal;  // outlives the world, which logs into it as it goes
    World world;
    Object& killer = world.create("killer");
    Object& victim = world.create("victim");
    victim.addComponent<Recorder>(journal);
    world.step(0.016);
    killer.addComponent<Killer>().victim = &victim;
    journal.clear();
    world.step(0.016);  // killer starts
    world.step(0.016);  // killer destroys victim before the victim's own step
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy"), 1);
    EXPECT_EQ(world.objectCount(), 1u);
}

TEST(World, TimeScaleAndClamping) {
    World world;
    world.setTimeScale(0.5f);
    world.step(0.1);
    EXPECT_FLOAT_EQ(world.time().deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 0.1f);
    world.step(5.0);  // a stall
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 1.0f / 3.0f);
    EXPECT_DOUBLE_EQ(world.time().wallTime, 5.1);
}

TEST(World, ReparentKeepsWorldPlacement) {
    World world;
    Object& a = world.create("a");
    a.transform().setLocalPosition({10, 0, 0});
    a.transform().setLocalScale({2, 2, 2});
    Object& b = world.create("b");
    b.transform().setLocalPosition({12, 4, 0});
    b.setParent(&a, true);
    EXPECT_NEAR(b.transform().localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.transform().localPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(b.transform().position().x, 12.0f, 1e-5f);
    a.transform().setLocalPosition({0, 0, 0});
    EXPECT_NEAR(b.transform().position().x, 2.0f, 1e-5f);
    EXPECT_EQ(a.find("b"), &b);
}

}  // namespace
}  // namespace qv
