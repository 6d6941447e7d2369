/*
 * Checks that animation components can be filled from template text, first field by field and then
 * through a whole template. The field test looks setters up in the component registry and calls
 * them directly, so it needs no world or parser. The template test goes the full way: parse,
 * instantiate, step the world, then read where the follower is and how many particles live.
 */
#include "platform/anim/anim_components.h"

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/spline_follower.h"
#include "platform/anim/spline_path.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template_parser.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

// Goes through the registry by type and field name. An unknown type, an unknown field, a field
// without a setter and refused text all come back as false, so a failed expectation can mean any
// of the four.
bool setField(Component& c, const char* type, const char* field, const char* text) {
    const ComponentType* t = ComponentRegistry::find(type);
    if (!t) return false;
    const FieldInfo* f = t->field(field);
    return f && f->set && f->set(c, text);
}

TEST(AnimComponents, TemplateFieldsReadTheirTextForms) {
    // Registration has to come before the lookup, and each test does it for itself so that it can
    // run alone.
    registerAnimComponents();
    ParticleSystem ps;
    // Semicolons separate bursts. The short form is time and count; the long one is time, minimum,
    // maximum, cycles and interval, so the second burst emits 10 to 20 particles at 0.5 s, three
    // times, 0.1 s apart.
    EXPECT_TRUE(setField(ps, "ParticleSystem", "bursts", "0 30; 0.5 10 20 3 0.1"));
    ASSERT_EQ(ps.emission.bursts.size(), 2u);
    EXPECT_EQ(ps.emission.bursts[1], (ParticleBurst{0.5f, 10, 20, 3, 0.1f}));
    EXPECT_TRUE(setField(ps, "ParticleSystem", "startSize", "0.5 1.5"));
    EXPECT_EQ(ps.main.startSize, MinMaxFloat(0.5f, 1.5f));
    // The two ends may use different notations: a hex colour, then four components.
    EXPECT_TRUE(setField(ps, "ParticleSystem", "startColor", "#ff0000; 0 0 1 1"));
    EXPECT_EQ(ps.main.startColor, MinMaxColor(Color(1, 0, 0, 1), Color(0, 0, 1, 1)));
    EXPECT_TRUE(setField(ps, "ParticleSystem", "colorOverLifetime", "0 #ffffff; 1 1 0 0"));
    EXPECT_TRUE(setField(ps, "ParticleSystem", "alphaOverLifetime", "0 1; 1 0"));
    // Colour and alpha come from separate fields but end up in one gradient, so setting alpha must
    // keep the colour keys. Half-way from white to red is (1, 0.5, 0.5), with alpha half-way from
    // 1 to 0.
    EXPECT_EQ(ps.overLifetime.color.evaluate(0.5f), Color(1, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(setField(ps, "ParticleSystem", "sizeOverLifetime", "0 1; 1 0"));
    EXPECT_FLOAT_EQ(ps.overLifetime.size.evaluate(0.25f), 0.75f);
    EXPECT_TRUE(setField(ps, "ParticleSystem", "shape", "CircleEdge"));
    EXPECT_EQ(ps.shape.type, ParticleShape::CircleEdge);
    EXPECT_TRUE(setField(ps, "ParticleSystem", "material", "particle_alpha"));
    EXPECT_EQ(ps.look.materialName, "particle_alpha");
    // Bad text is refused and changes nothing.
    EXPECT_FALSE(setField(ps, "ParticleSystem", "bursts", "0 1 2 3"));
    EXPECT_FALSE(setField(ps, "ParticleSystem", "shape", "Donut"));
    // The refused four-number burst must not have replaced or cut the list read earlier.
    EXPECT_EQ(ps.emission.bursts.size(), 2u);

    SplinePath path;
    EXPECT_TRUE(setField(path, "SplinePath", "points", "0 0 0; 0 0 10; 0 0 20"));
    EXPECT_NEAR(path.length(), 20, 1e-3);
    Animator animator;
    EXPECT_TRUE(setField(animator, "Animator", "controller", "runner/robot.xml"));
    EXPECT_EQ(animator.controllerPath, "runner/robot.xml");
}

TEST(AnimComponents, ATemplateBuildsAWorkingEffectAndFollower) {
    registerAnimComponents();
    const TemplateSource source{"fx/test", "fx/test.xml", R"(<template>
      <object name="Level">
        <object name="Track"><SplinePath points="0 0 0; 0 0 100"/></object>
        <object name="Runner">
          <SplineFollower path="../Track" speed="20" playOnStart="true"/>
          <ParticleSystem bursts="0 12" startLifetime="2" shape="CircleEdge" seed="3"
                          emission="true" rateOverTime="0" colorOverLifetime="0 #ffffff; 1 #ff0000"/>
        </object>
      </object>
    </template>)"};
    // The second argument resolves includes. The template has none, so this one answers with an
    // error and any request for one would fail the parse.
    auto parsed = parseTemplate(
        source, [](std::string_view) -> TemplateResult<std::shared_ptr<const Template>> {
            return TemplateError{"", 0, "no includes here"};
        });
    ASSERT_TRUE(parsed) << parsed.error().text();
    World world;
    Object* level = (*parsed)->instantiate(world);
    ASSERT_TRUE(level);
    // Four steps make 0.5 s: at speed 20 the runner is 10 units along the track, and the 12 burst
    // particles are well inside their 2 s lifetime, with a zero rate adding none.
    for (int i = 0; i < 4; ++i) world.step(0.125);
    Object* runner = level->find("Runner");
    EXPECT_NEAR(runner->transform().position().z, 10, 1e-3);
    EXPECT_EQ(runner->getComponent<ParticleSystem>()->particleCount(), 12);
}

}  // namespace
}  // namespace qv
