/*
 * Parses text such as "../Lamp#CallTestLamp.light" into calls and runs them on objects found from
 * a starting object. Parsing looks at the form of an entry; a missing target, component or action
 * shows up at invoke, which then returns false. Lamp records what reached it, and the fixture
 * registers its two actions by name.
 */
#include "platform/scene/persistent_call.h"

#include <gtest/gtest.h>

#include "platform/scene/component_registry.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

struct Lamp : Component {
    int lit = 0;
    std::string said;
    void light() { ++lit; }
    void say(std::string_view s) { said = std::string(s); }
};

class PersistentCallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ComponentRegistry::define<Lamp>("CallTestLamp")
            .action("light", &Lamp::light)
            .action("say", &Lamp::say);
    }
};

TEST_F(PersistentCallTest, ParsesListsAndRefusesMalformedEntries) {
    std::vector<PersistentCall> calls;
    // Entries are split at ';' and a path ends at '#'. The argument starts after the first ':' and
    // may itself hold colons and spaces.
    ASSERT_TRUE(parseCalls("../Lamp#CallTestLamp.light; CallTestLamp.say:hi: there", calls));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].path, "../Lamp");
    EXPECT_EQ(calls[0].call, "CallTestLamp.light");
    EXPECT_EQ(calls[1].path, "");
    EXPECT_EQ(calls[1].call, "CallTestLamp.say:hi: there");
    // The second text lacks the dot between component and action, the third has an empty entry
    // between two good ones.
    for (const char* bad : {"", "Lamp#light", "a.b;;c.d", "  ;  "}) {
        std::vector<PersistentCall> kept = calls;
        EXPECT_FALSE(parseCalls(bad, kept)) << bad;
        EXPECT_EQ(kept.size(), 2u) << "a failed parse leaves the list alone";
    }
}

TEST_F(PersistentCallTest, WalksUpToSiblingsAndOtherRootsOfTheScene) {
    World world;
    Object& panel = world.create("Panel");
    Object& button = world.create("Button", &panel);
    Lamp& near = world.create("Lamp", &panel).addComponent<Lamp>();
    Lamp& far = world.create("Far").addComponent<Lamp>();  // another root
    std::vector<PersistentCall> calls;
    // From Button, ".." is Panel, so the first path finds the sibling Lamp. A second ".." goes
    // above Panel, where Far is found among the roots.
    ASSERT_TRUE(parseCalls("../Lamp#CallTestLamp.light; ../../Far#CallTestLamp.say:yes", calls));
    invokeAll(calls, button);
    EXPECT_EQ(near.lit, 1);
    EXPECT_EQ(far.said, "yes");
    // Missing target, unknown action, wrong component: nothing runs, nothing crashes.
    for (const char* text :
         {"../Nobody#CallTestLamp.light", "../Lamp#CallTestLamp.explode", "../Lamp#Camera.light"}) {
        // A successful parse replaces the old list, so calls[0] is the entry just read.
        ASSERT_TRUE(parseCalls(text, calls));
        EXPECT_FALSE(calls[0].invoke(button)) << text;
    }
    EXPECT_EQ(near.lit, 1);
}

}  // namespace
}  // namespace qv
