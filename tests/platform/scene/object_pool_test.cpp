/*
 * Follows one pooled object through spawn, change, recycle and reuse, and checks which state is
 * reset and which survives. The pool is a service of the World, while the TemplateLibrary is
 * passed to the calls that spawn by name. The steps build on each other: the parked count and the
 * reused pointer depend on what was recycled before.
 */
#include "platform/scene/object_pool.h"

#include <gtest/gtest.h>

#include "platform/scene/routine.h"
#include "platform/scene/template_library.h"
#include "test_components.h"

namespace qv {
namespace {

using test::Label;

// Does not end by itself, so the check after parking shows that recycle ended it.
Routine forever() {
    for (;;) co_await nextFrame();
}

TEST(ObjectPool, SpawnRestoresRecycleParksTwiceIsHarmless) {
    test::registerTestComponents();
    World world;
    TemplateLibrary library;
    library.addSource("note", R"(<template>
        <object name="Note" position="0 1 0" active="false"><Label text="n"/><object name="Mark"/></object>
      </template>)");
    auto& pool = world.service<ObjectPool>();
    Object& road = world.create("Road");

    Object* note = pool.spawn(library, "note", &road).value();
    EXPECT_TRUE(note->activeInHierarchy()) << "spawned objects are active";
    Label* label = note->getComponent<Label>();
    label->color = Color::black();
    note->transform().setLocalPosition({5, 5, 5});
    RoutineHandle routine = startRoutine(*label, forever());

    pool.recycle(*note);
    // The object is already parked and must not be added again; the count below stays 1.
    pool.recycle(*note);
    EXPECT_FALSE(note->activeInHierarchy());
    EXPECT_EQ(note->parent(), &pool.holder());
    EXPECT_FALSE(routine.running()) << "parking ends the object's routines";
    EXPECT_EQ(pool.parkedCount(), 1u);

    Object* again = pool.spawn(library, "note", &road).value();
    EXPECT_EQ(again, note) << "reused";
    EXPECT_EQ(again->parent(), &road);
    // The template's position replaces the 5, 5, 5 set before parking.
    EXPECT_EQ(again->transform().localPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(label->restored, 1);
    EXPECT_EQ(label->color, Color::white());
    // Reuse keeps the component, so onCreate does not run again; resetting the colour is the work
    // of restoreFromTemplate.
    EXPECT_EQ(label->created, 1);
    EXPECT_TRUE(pool.isSpawned(again->id()));

    ObjectId first = again->id();
    world.destroy(*again);  // forgotten
    // Comes between destroy and the step. The object must not be parked here, or the next spawn
    // would hand it out again.
    pool.recycle(*again);
    world.step(0.016);
    Object* fresh = pool.spawn(library, "note", &road).value();
    EXPECT_NE(fresh->id(), first);
    EXPECT_EQ(pool.parkedCount(), 0u);

    Object& stranger = world.create("Stranger");
    pool.recycle(stranger);
    EXPECT_FALSE(world.get(stranger.id())) << "an object the pool did not make is destroyed";

    // From a live prototype: a copy, reused the same way.
    Object& prototype = world.create("Proto");
    prototype.addComponent<Label>().text = "p";
    Object* copy = pool.spawn(prototype);
    EXPECT_EQ(copy->getComponent<Label>()->text, "p");
    pool.recycle(*copy);
    EXPECT_EQ(pool.spawn(prototype), copy);
}

}  // namespace
}  // namespace qv
