/*
 * Checks two kinds of per-game single instance: a component living on a world object, and a plain
 * object. Instance() makes the instance when there is none, while existing() only looks, so the
 * tests use existing() to see that nothing is there. For the component they also cover copies
 * placed by hand, duplicates and replacement, with a counter showing how often Init ran. Games are
 * created and torn down in inner scopes to show that an instance does not outlive its game.
 */
#include <gtest/gtest.h>

#include "core/mono_singleton.h"
#include "core/singleton.h"
#include "game_fixture.h"

namespace qv::game {
namespace {

using test::Game;

// The counter sits outside any instance because the tests count Init over several instances, and
// even over two games.
struct Probe : MonoSingleton<Probe> {
    void Init() override { ++inits(); }
    static int& inits() {
        static int count = 0;  // test bookkeeping only: reset by each test
        return count;
    }
};

const char* kMadeLine =
    "[Singleton] An instance of Probe is needed in the scene, so 'Probe(Singleton) 'was created "
    "with DontDestroyOnLoad.";
const char* kDuplicateLine = "Another instance of Probe is already exist! Destroying self...";

TEST(MonoSingleton, FirstReadMakesOneKeptObjectAndInitsOnce) {
    Probe::inits() = 0;
    Game game;
    Probe& first = Probe::Instance();
    // The name ends in a space, which is part of what is compared.
    EXPECT_EQ(first.object().name(), "Probe(Singleton) ");
    EXPECT_TRUE(first.object().keepAcrossLoads());
    EXPECT_EQ(Probe::inits(), 1);
    EXPECT_EQ(game.log.count(kMadeLine), 1u);

    game.log.lines.clear();
    EXPECT_EQ(&Probe::Instance(), &first);
    game.frame();
    EXPECT_EQ(&Probe::Instance(), &first);
    EXPECT_TRUE(game.log.lines.empty()) << "later reads log nothing";
    EXPECT_EQ(game.world.objectCount(), 1u);
}

TEST(MonoSingleton, UsesTheActiveCopyAlreadyInTheWorld) {
    Probe::inits() = 0;
    Game game;
    Object& inactive = game.world.create("inactive");
    inactive.setActive(false);
    inactive.addComponent<Probe>();  // not created while inactive: not a candidate
    Object& holder = game.world.create("holder");
    // Placed on a child object, so the search has to find copies below the top level too.
    Object& child = game.world.create("child", &holder);
    Probe& placed = child.addComponent<Probe>();
    EXPECT_EQ(&Probe::Instance(), &placed);
    EXPECT_EQ(Probe::inits(), 1) << "the creation step ran Init";
    // The three are the inactive object, the holder and its child; a made instance would have been
    // a fourth.
    EXPECT_EQ(game.world.objectCount(), 3u) << "nothing made";
}

TEST(MonoSingleton, LaterCopyRemovesItselfAndLeavesTheInstanceInPlace) {
    Probe::inits() = 0;
    Game game;
    Probe& first = Probe::Instance();
    Object& scene = game.world.create("scene object");
    Probe& copy = scene.addComponent<Probe>();
    // The copy noticed the existing instance while it was being added, before any frame ran.
    EXPECT_EQ(game.log.count(kDuplicateLine), 1u);
    EXPECT_FALSE(copy.enabled()) << "inert at once";
    EXPECT_EQ(&Probe::Instance(), &first);

    game.frame();  // the copy is destroyed at the frame's end; its object stays
    // From here on the reference copy is dangling and must not be used.
    EXPECT_EQ(scene.getComponent<Probe>(), nullptr);
    EXPECT_FALSE(scene.destroyed());
    game.log.lines.clear();
    EXPECT_EQ(&Probe::Instance(), &first);
    EXPECT_TRUE(game.log.lines.empty()) << "the copy's removal did not drop the instance";
    EXPECT_EQ(Probe::inits(), 1);
}

TEST(MonoSingleton, InitNeverRunsTwiceWhenTheInstanceIsReplaced) {
    Probe::inits() = 0;
    {
        Game game;
        Probe& first = Probe::Instance();
        game.world.destroy(first.object());
        EXPECT_EQ(Probe::existing(), nullptr) << "a destroyed instance counts as none at once";
        Probe& second = Probe::Instance();
        // Compared before the frame ends, while the old component still occupies its memory, so
        // the two addresses cannot coincide by reuse.
        EXPECT_NE(&second, &first);
        game.frame();
        EXPECT_EQ(Probe::existing(), &second) << "the old one's destruction left the new one";
        // The replacement was made without a second Init: the run is remembered for the game, not
        // for the component.
        EXPECT_EQ(Probe::inits(), 1);
    }
    Game next;
    Probe::Instance();
    // The counter was not reset between the games, so 2 means one run in each.
    EXPECT_EQ(Probe::inits(), 2) << "a new game inits again";
}

struct Plain : Singleton<Plain> {
    void Init() override { ++initCalls; }
    // Counted per object, unlike in Probe, since a single object is looked at.
    int initCalls = 0;
};

TEST(Singleton, OneObjectPerGameAndInitIsNeverCalled) {
    // Declared outside the scope but dangling after it, so the later checks ask existing() instead
    // of comparing with it.
    Plain* first = nullptr;
    {
        Game game;
        EXPECT_EQ(Plain::existing(), nullptr);
        first = &Plain::Instance();
        EXPECT_EQ(&Plain::Instance(), first);
        EXPECT_EQ(first->initCalls, 0);
    }
    EXPECT_EQ(Plain::existing(), nullptr) << "no game, no instance";
    Game next;
    EXPECT_EQ(Plain::existing(), nullptr) << "the old instance went with its game";
}

}  // namespace
}  // namespace qv::game
