/*
 * Steps particle systems through a world and checks how many particles live, how they look and
 * what they hand to the renderer. Expected counts come from simple arithmetic on rate, burst,
 * lifetime and elapsed time, with steps that are exact in binary. The last two tests call collect
 * with a hand-made camera and inspect the draw commands, so they need no graphics device.
 */
#include "platform/anim/particle_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/world.h"

namespace qv {
namespace {

// Owns one world per test; several systems made in it advance together, which lets a test compare
// them after the same steps.
struct ParticleTest : ::testing::Test {
    World world;

    // A system made as a template makes it: fields first, then creation.
    ParticleSystem& make(const std::function<void(ParticleSystem&)>& setup,
                         Object* parent = nullptr) {
        // The begin and end calls bracket creation, so the system comes to life with the fields
        // that setup wrote and not with its defaults.
        world.beginInstantiate();
        Object& o = world.create("fx", parent);
        auto& ps = o.addComponent<ParticleSystem>();
        // A quiet baseline: no steady emission and a one-second life, so a count comes from what
        // the test asks for. setup runs afterwards and can override both.
        ps.emission.rateOverTime = 0;
        ps.main.startLifetime = 1;
        setup(ps);
        world.endInstantiate();
        return ps;
    }
    // Whole steps, rounded up, as many as it takes to reach the given time.
    void run(float seconds, float step = 0.125f) {
        for (float t = 0; t < seconds; t += step) world.step(step);
    }
};

TEST_F(ParticleTest, BurstsEmitTheirCountsOncePerCycle) {
    auto& fixed = make([](ParticleSystem& ps) {
        ps.main.duration = 1;
        ps.main.looping = false;
        // 30 particles at the start, then 5 at a time, three times from 0.25 s at intervals of
        // 0.125 s: 30 + 3 * 5 = 45.
        ps.emission.bursts = {{0, 30, 30}, {0.25f, 5, 5, 3, 0.125f}};
    });
    auto& ranged = make([](ParticleSystem& ps) {
        ps.main.duration = 0.5f;
        ps.main.startLifetime = 0.25f;
        ps.emission.bursts = {{0, 40, 60}};
    });
    world.step(0.125);
    EXPECT_EQ(fixed.particleCount(), 30);
    const int first = ranged.particleCount();
    EXPECT_GE(first, 40);
    EXPECT_LE(first, 60);
    run(0.5f);  // 0.625 s: the three repeats at 0.25, 0.375 and 0.5 are out
    EXPECT_EQ(fixed.particleCount(), 45);
    // Now at 1.625 s. The last repeat went out at 0.5 s and died at 1.5 s, which is also past the
    // one-second duration.
    run(1);
    EXPECT_EQ(fixed.particleCount(), 0) << "all lived their second";
    EXPECT_FALSE(fixed.isAlive());
    EXPECT_FALSE(fixed.isPlaying()) << "a one-shot stops once its particles are gone";
    // The looping one fired again each half second and its old particles died.
    EXPECT_TRUE(ranged.isAlive());
    // It fires at 0, 0.5, 1 and 1.5 s and its particles live 0.25 s, so at 1.625 s just the latest
    // burst of 40 to 60 is left.
    EXPECT_GE(ranged.particleCount(), 40);
}

TEST_F(ParticleTest, RateOverTimeEmitsEvenlyAndRespectsTheCap) {
    auto& steady = make([](ParticleSystem& ps) {
        ps.emission.rateOverTime = 16;
        ps.main.startLifetime = 10;
    });
    auto& capped = make([](ParticleSystem& ps) {
        ps.emission.rateOverTime = 100;
        ps.main.startLifetime = 10;
        ps.main.maxParticles = 20;
    });
    // With a life of 10 s none die, so one second shows the plain rate: 16 for the first, and 100
    // cut down to the cap of 20 for the second.
    run(1);
    EXPECT_EQ(steady.particleCount(), 16);
    EXPECT_EQ(capped.particleCount(), 20);
    // Emitted over the frame, not in a clump: ages differ.
    float youngest = 10, oldest = 0;
    for (const Particle& p : steady.particles()) {
        youngest = std::min(youngest, p.age);
        oldest = std::max(oldest, p.age);
    }
    // At 16 per second the births are 0.0625 s apart, although a step lasts 0.125 s, so the
    // youngest must be under 0.07 s old.
    EXPECT_LT(youngest, 0.07f);
    EXPECT_GT(oldest, 0.9f);
}

TEST_F(ParticleTest, ColourAndSizeFollowTheLifetimeCurves) {
    auto& ps = make([](ParticleSystem& p) {
        p.main.startColor = Color(1, 1, 1, 1);
        p.main.startSize = 2;
        p.overLifetime.color =
            ColorGradient({{0, Color(1, 1, 1)}, {1, Color(1, 0, 0)}}, {{0, 1}, {1, 0}});
        p.overLifetime.size = Curve::line(1, 0);
        p.emission.bursts = {{0, 1, 1}};
    });
    // Two steps of 0.25 s put the particle at half its life: green, blue and alpha are half-way
    // down, red stays at 1, and the size is the start size 2 times 0.5.
    world.step(0.25);
    world.step(0.25);  // half of its one-second life
    ASSERT_EQ(ps.particleCount(), 1);
    const Particle& p = ps.particles()[0];
    EXPECT_FLOAT_EQ(p.age, 0.5f);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-5);
    EXPECT_NEAR(p.color.r, 1, 1e-5);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5);
    EXPECT_NEAR(p.size, 1, 1e-5);
}

TEST_F(ParticleTest, SameSeedSameParticlesAndStartColourStaysBetweenItsTwoColours) {
    // Returns a setup that carries its own copy of the seed, so the three systems differ in
    // nothing else.
    auto setup = [](std::uint64_t seed) {
        return [seed](ParticleSystem& ps) {
            ps.seed = seed;
            ps.main.startSpeed = {1, 5};
            ps.main.startSize = {0.5f, 1.5f};
            ps.main.startColor = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
            ps.shape.type = ParticleShape::Sphere;
            ps.emission.rateOverTime = 30;
            ps.emission.bursts = {{0, 5, 15}};
        };
    };
    auto& a = make(setup(7));
    auto& b = make(setup(7));
    auto& c = make(setup(8));
    run(0.5f);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    // Another seed may show up in the number of particles or in their positions, and either counts
    // as a difference.
    bool differs = a.particleCount() != c.particleCount();
    for (int i = 0; i < a.particleCount(); ++i) {
        const Particle& pa = a.particles()[static_cast<std::size_t>(i)];
        const Particle& pb = b.particles()[static_cast<std::size_t>(i)];
        EXPECT_EQ(pa.position, pb.position);
        EXPECT_EQ(pa.color, pb.color);
        // One random factor has to blend the whole colour: red is 1 - t and blue is t, so they add
        // up to 1. Drawing each channel separately would break this.
        EXPECT_NEAR(pa.color.r + pa.color.b, 1, 1e-5) << "a mix of red and blue";
        EXPECT_EQ(pa.color.g, 0);
        // The third system may hold fewer particles, so its index is checked before it is read.
        if (i < c.particleCount() &&
            pa.position != c.particles()[static_cast<std::size_t>(i)].position)
            differs = true;
    }
    EXPECT_TRUE(differs);
}

TEST_F(ParticleTest, FreezesWithTheGameUnlessUnscaled) {
    auto& game = make([](ParticleSystem& ps) { ps.emission.rateOverTime = 8; });
    auto& menu = make([](ParticleSystem& ps) {
        ps.emission.rateOverTime = 8;
        ps.main.unscaledTime = true;
    });
    run(0.5f);
    const int before = game.particleCount();
    const float age = game.particles()[0].age;
    // The world keeps stepping at scale 0. The scaled system must neither emit nor age, while the
    // unscaled one goes on to 8 per second over the full second.
    world.setTimeScale(0);
    run(0.5f);
    EXPECT_EQ(game.particleCount(), before);
    EXPECT_EQ(game.particles()[0].age, age);
    EXPECT_EQ(menu.particleCount(), 8);
}

TEST_F(ParticleTest, StopPauseClearAndEmitActOnChildrenToo) {
    auto& parent = make([](ParticleSystem& ps) { ps.emission.rateOverTime = 8; });
    // Nested under the parent's object, which is what makes the parent's calls reach it.
    auto& child = make([](ParticleSystem& ps) { ps.emission.rateOverTime = 8; }, &parent.object());
    run(0.5f);
    parent.pause();
    EXPECT_TRUE(child.isPaused());
    run(0.25f);
    EXPECT_EQ(child.particleCount(), 4);
    // Resumes first, so that stop acts on a running system and the result is not just the pause
    // still in force.
    parent.play();
    parent.stop();
    EXPECT_FALSE(child.isEmitting());
    // The oldest particles reach about 0.75 s here, still inside their one-second life, so a lower
    // count would mean that stop had removed them.
    run(0.25f);
    EXPECT_EQ(child.particleCount(), 4) << "stopped: no new ones, the old ones live on";
    EXPECT_TRUE(parent.isAlive());
    // The argument true also removes the living particles, unlike the plain stop above.
    parent.stop(true);
    EXPECT_EQ(child.particleCount(), 0);
    EXPECT_FALSE(parent.isAlive());
    child.emit(3);
    EXPECT_EQ(child.particleCount(), 3) << "emit works on a stopped system";
}

TEST_F(ParticleTest, QuadsFaceTheCameraAndTrailsAddRibbons) {
    auto& ps = make([](ParticleSystem& p) {
        p.main.startSpeed = 4;
        p.main.startSize = 0.5f;
        p.shape.type = ParticleShape::Box;  // straight along +Z
        // A box of zero size starts both particles at the same point, so their quads coincide and
        // the bounds are those of a single quad.
        p.shape.box = glm::vec3(0);
        p.emission.bursts = {{0, 2, 2}};
    });
    auto& trail = make([](ParticleSystem& p) {
        p.main.startSpeed = 4;
        p.shape.type = ParticleShape::Box;
        p.shape.box = glm::vec3(0);
        p.emission.bursts = {{0, 1, 1}};
        p.trails.enabled = true;
        p.trails.points = 4;
    });
    run(0.5f);

    // A camera looking down -Z from +Z: camera-facing quads lie in XY planes.
    CameraView view;
    view.position = {0, 0, 10};
    view.view = glm::lookAt(view.position, glm::vec3(0), glm::vec3(0, 1, 0));
    view.projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    std::vector<DrawCommand> out;
    DrawContext ctx{view, out};
    ps.collect(ctx);
    trail.collect(ctx);
    // One command per system in the order of the collect calls: quads first, then the trail.
    ASSERT_EQ(out.size(), 2u);
    const Mesh& quads = *out[0].mesh;
    // Two particles make two quads, with four vertices and six indices each.
    ASSERT_EQ(quads.vertices.size(), 8u);
    EXPECT_EQ(quads.indices.size(), 12u);
    for (const Vertex& v : quads.vertices)
        EXPECT_NEAR(v.position.z, 2, 1e-4) << "moved 4 units/s for 0.5 s";
    EXPECT_NEAR(quads.bounds().size().x, 0.5f, 1e-4);
    EXPECT_EQ(out[0].material->blend, BlendMode::Additive);
    EXPECT_FALSE(out[0].material->depthWrite);
    const Mesh& ribbon = *out[1].mesh;
    EXPECT_GT(ribbon.vertices.size(), 4u) << "a quad plus a ribbon of its past positions";
    // The head's quad lies flat at z 2, so a vertex below 1.5 can only belong to the ribbon.
    EXPECT_LT(ribbon.bounds().min.z, 1.5f) << "the ribbon reaches back along the path";
}

TEST_F(ParticleTest, OnlyCamerasThatCanSeeAParticleBuildItsQuads) {
    // One particle 2 units up +Z, 0.5 wide; the streak's quad reaches 4
    // units back from it.
    auto one = [&](ParticleRenderMode mode) -> ParticleSystem& {
        // The lambda names its reference return type because a deduced one would be a copy of the
        // system.
        return make([mode](ParticleSystem& p) {
            p.main.startSpeed = 4;
            p.main.startSize = 0.5f;
            p.shape.type = ParticleShape::Box;
            p.shape.box = glm::vec3(0);
            p.emission.bursts = {{0, 1, 1}};
            p.look.mode = mode;
            // The streak is 8 times the size of 0.5, hence 4 units long.
            p.look.lengthScale = 8;
        });
    };
    auto& ps = one(ParticleRenderMode::Billboard);
    auto& streak = one(ParticleRenderMode::Stretched);
    run(0.5f);
    // Sees the system through a new camera with a 40 degree view and reports whether collect added
    // any command at all.
    auto seen = [&](const ParticleSystem& system, glm::vec3 from, glm::vec3 to) {
        CameraView view;
        view.position = from;
        view.view = glm::lookAt(from, to, glm::vec3(0, 1, 0));
        view.projection = glm::perspective(glm::radians(40.0f), 1.0f, 0.3f, 40.0f);
        std::vector<DrawCommand> out;
        DrawContext ctx{view, out};
        system.collect(ctx);
        return !out.empty();
    };
    const glm::vec3 origin(0);
    EXPECT_TRUE(seen(ps, {0, 0, 10}, origin));
    // The camera is at z 10 and faces +Z, so the particle at z 2 is behind it.
    EXPECT_FALSE(seen(ps, {0, 0, 10}, {0, 0, 20})) << "looking away";
    EXPECT_FALSE(seen(ps, {0, -5000, 0}, {0, -5000, -1})) << "a camera far below the scene";
    // The streak reaches back to about z = -2 (8 sizes behind its head at 2).
    EXPECT_TRUE(seen(streak, {0, 0, -1.5f}, {0, 0, -10}));
    // Both heads are behind this camera at z -1.5, but the streak's tail at -2 lies 0.5 ahead,
    // past the near plane at 0.3. The visibility test must therefore use the stretched extent and
    // not the particle's position.
    EXPECT_FALSE(seen(ps, {0, 0, -1.5f}, {0, 0, -10}));
}

}  // namespace
}  // namespace qv
