/*
 * Binds the text names used by templates and clips to C++ members and setters. Three functions
 * describe component types to ComponentRegistry: their fields, read from text, and for some their
 * actions. A fourth gives PropertyBindings pairs of float getters and setters. Small factories at
 * the top build the field setters, so a table row needs just a name and a member. Where a value
 * must pass through a component's own method, or is read into a local first, the row carries a
 * lambda instead. registerAnimComponents runs all four.
 */
#include "platform/anim/anim_components.h"

#include <functional>
#include <string_view>

#include "platform/anim/anim_fields.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/property_bindings.h"
#include "platform/anim/spline_follower.h"
#include "platform/anim/spline_mesh.h"
#include "platform/anim/spline_path.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component_registry.h"

namespace qv {
namespace {

// Reads text into one component and returns whether the text was accepted.
template <class T>
using Setter = std::function<bool(T&, std::string_view)>;

// A field inside one of the component's setting groups.
template <class T, class G, class V>
Setter<T> nested(G T::*group, V G::*member) {
    // Both member pointers are captured by value, and c.*group.*member resolves left to right:
    // first the group inside the component, then the field inside that group. For "duration" this
    // ends at p.main.duration, and the type of that field selects the parseField overload.
    return
        [group, member](T& c, std::string_view text) { return parseField(text, c.*group.*member); };
}

// An enum read by name, wherever it lives.
template <class T, class E>
Setter<T> named(std::function<E&(T&)> at, std::vector<std::pair<std::string_view, E>> names) {
    // The table moves into the closure, so it lives as long as the setter does. Its labels are
    // string views and do not own their characters. The callers pass string literals, which last
    // for the whole run; a view of a temporary string would dangle by the time a template is read.
    return [at = std::move(at), names = std::move(names)](T& c, std::string_view text) {
        for (auto& [label, value] : names)
            if (label == text) {
                // The accessor returns a reference, so this assignment lands in the component
                // itself. An accessor returning a copy would not fit the declared function type.
                at(c) = value;
                return true;
            }
        // Matching is exact and case-sensitive: "World" is accepted, "world" falls through to here
        // and leaves the enum as it was.
        return false;
    };
}

// The member belongs to the base Renderable, so one factory serves both ParticleSystem and
// SplineMesh. T must derive from Renderable for c.*member to compile, and it has to be named at
// the call, since it cannot be deduced from the argument.
template <class T>
Setter<T> sorting(int Renderable::*member) {
    return [member](T& c, std::string_view text) { return parseField(text, c.*member); };
}

void defineAnimator() {
    ComponentRegistry::define<Animator>("Animator")
        .action("setTrigger", std::function<void(Animator&, std::string_view)>(
                                  [](Animator& a, std::string_view name) { a.setTrigger(name); }))
        .action("play", std::function<void(Animator&, std::string_view)>(
                            [](Animator& a, std::string_view state) { a.play(state); }))
        .field("controller", &Animator::controllerPath)
        .field("unscaledTime", &Animator::unscaledTime)
        .field("speed", Setter<Animator>([](Animator& a, std::string_view text) {
                   // v starts uninitialised and is read only after a successful parse. The value
                   // then goes through setSpeed, the same route the "Animator.speed" property
                   // takes, rather than being written to a member.
                   float v;
                   if (!parseField(text, v)) return false;
                   a.setSpeed(v);
                   return true;
               }));
}

void defineParticleSystem() {
    using P = ParticleSystem;
    // Most rows reach into a setting group (main, emission, shape, overLifetime, trails, look)
    // through nested. The template name is flat and need not match the member: "emission" sets
    // emission.enabled, "box" sets shape.box, and "material" sets look.materialName.
    ComponentRegistry::define<P>("ParticleSystem")
        .action("play",
                std::function<void(P&, std::string_view)>([](P& p, std::string_view) { p.play(); }))
        .action("stop",
                std::function<void(P&, std::string_view)>([](P& p, std::string_view) { p.stop(); }))
        .action("emit", std::function<void(P&, std::string_view)>([](P& p, std::string_view n) {
                    int count = 0;
                    // The argument is optional: "12" emits 12 particles, while text that does not
                    // parse as an int emits one.
                    p.emit(parseField(n, count) ? count : 1);
                }))
        .field("duration", nested(&P::main, &P::Main::duration))
        .field("looping", nested(&P::main, &P::Main::looping))
        .field("startDelay", nested(&P::main, &P::Main::startDelay))
        .field("prewarm", nested(&P::main, &P::Main::prewarm))
        .field("startLifetime", nested(&P::main, &P::Main::startLifetime))
        .field("startSpeed", nested(&P::main, &P::Main::startSpeed))
        .field("startSize", nested(&P::main, &P::Main::startSize))
        .field("startRotation", nested(&P::main, &P::Main::startRotation))
        .field("startColor", nested(&P::main, &P::Main::startColor))
        .field("gravity", nested(&P::main, &P::Main::gravity))
        .field("drag", nested(&P::main, &P::Main::drag))
        .field("simulationSpace",
               named<P, ParticleSpace>(
                   [](P& p) -> ParticleSpace& { return p.main.simulationSpace; },
                   {{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}}))
        .field("maxParticles", nested(&P::main, &P::Main::maxParticles))
        .field("playOnAwake", nested(&P::main, &P::Main::playOnAwake))
        .field("unscaledTime", nested(&P::main, &P::Main::unscaledTime))
        .field("simulationSpeed", nested(&P::main, &P::Main::simulationSpeed))
        .field("emission", nested(&P::emission, &P::Emission::enabled))
        .field("rateOverTime", nested(&P::emission, &P::Emission::rateOverTime))
        .field("bursts", nested(&P::emission, &P::Emission::bursts))
        .field("shape", named<P, ParticleShape>([](P& p) -> ParticleShape& { return p.shape.type; },
                                                {{"Point", ParticleShape::Point},
                                                 {"Sphere", ParticleShape::Sphere},
                                                 {"Cone", ParticleShape::Cone},
                                                 {"Box", ParticleShape::Box},
                                                 {"CircleEdge", ParticleShape::CircleEdge}}))
        .field("radius", nested(&P::shape, &P::Shape::radius))
        .field("angle", nested(&P::shape, &P::Shape::angle))
        .field("box", nested(&P::shape, &P::Shape::box))
        .field("arc", nested(&P::shape, &P::Shape::arc))
        .field("fromShell", nested(&P::shape, &P::Shape::fromShell))
        .field("randomDirection", nested(&P::shape, &P::Shape::randomDirection))
        .field("shapePosition", nested(&P::shape, &P::Shape::position))
        .field("shapeRotation", nested(&P::shape, &P::Shape::rotation))
        .field("colorOverLifetime", Setter<P>([](P& p, std::string_view text) {
                   // The keys are collected in a local and moved in after the whole list has been
                   // read, so one bad item leaves the gradient unchanged. Colour and alpha share
                   // the gradient overLifetime.color but have separate fields and separate key
                   // lists, because their keys may sit at different times.
                   std::vector<ColorGradient::ColorKey> keys;
                   if (!parseColorKeys(text, keys)) return false;
                   p.overLifetime.color.setColorKeys(std::move(keys));
                   return true;
               }))
        .field("alphaOverLifetime", Setter<P>([](P& p, std::string_view text) {
                   std::vector<ColorGradient::AlphaKey> keys;
                   if (!parseAlphaKeys(text, keys)) return false;
                   p.overLifetime.color.setAlphaKeys(std::move(keys));
                   return true;
               }))
        .field("sizeOverLifetime", nested(&P::overLifetime, &P::OverLifetime::size))
        .field("velocityOverLifetime", nested(&P::overLifetime, &P::OverLifetime::velocity))
        .field("rotationOverLifetime", nested(&P::overLifetime, &P::OverLifetime::rotationSpeed))
        .field("trails", nested(&P::trails, &P::Trails::enabled))
        .field("trailPoints", nested(&P::trails, &P::Trails::points))
        .field("trailMinDistance", nested(&P::trails, &P::Trails::minDistance))
        .field("trailWidth", nested(&P::trails, &P::Trails::width))
        .field("trailTaper", nested(&P::trails, &P::Trails::taper))
        .field("trailFade", nested(&P::trails, &P::Trails::fade))
        .field("renderMode",
               named<P, ParticleRenderMode>([](P& p) -> ParticleRenderMode& { return p.look.mode; },
                                            {{"Billboard", ParticleRenderMode::Billboard},
                                             {"Stretched", ParticleRenderMode::Stretched},
                                             {"Horizontal", ParticleRenderMode::Horizontal}}))
        .field("lengthScale", nested(&P::look, &P::Look::lengthScale))
        .field("speedScale", nested(&P::look, &P::Look::speedScale))
        .field("sortByDistance", nested(&P::look, &P::Look::sortByDistance))
        .field("material", nested(&P::look, &P::Look::materialName))
        .field("seed", Setter<P>([](P& p, std::string_view text) {
                   // Read through an unsigned local, so p.seed is assigned only when the text was
                   // accepted.
                   unsigned v;
                   if (!parseField(text, v)) return false;
                   p.seed = v;
                   return true;
               }))
        .field("sortingLayer", sorting<P>(&Renderable::sortingLayer))
        .field("sortingOrder", sorting<P>(&Renderable::sortingOrder));
}

// Spline settings live in the path's inner spline object and go in through its setters.
// SplineFollower and SplineMesh hold no points of their own; each names a SplinePath through its
// "path" reference.
void defineSplines() {
    ComponentRegistry::define<SplinePath>("SplinePath")
        .field("points", Setter<SplinePath>([](SplinePath& s, std::string_view text) {
                   std::vector<glm::vec3> points;
                   if (!parseField(text, points)) return false;
                   s.spline.setPoints(std::move(points));
                   return true;
               }))
        .field("type", Setter<SplinePath>([](SplinePath& s, std::string_view text) {
                   if (text == "CatmullRom")
                       s.spline.setType(SplineType::CatmullRom);
                   else if (text == "Bezier")
                       s.spline.setType(SplineType::Bezier);
                   else
                       return false;
                   // Reached only when one of the two names matched; other text has already
                   // returned false with the type unchanged.
                   return true;
               }))
        .field("closed", Setter<SplinePath>([](SplinePath& s, std::string_view text) {
                   bool v;
                   if (!parseField(text, v)) return false;
                   s.spline.setClosed(v);
                   return true;
               }))
        .field("resolution", Setter<SplinePath>([](SplinePath& s, std::string_view text) {
                   int v;
                   if (!parseField(text, v)) return false;
                   s.spline.setResolution(v);
                   return true;
               }));

    ComponentRegistry::define<SplineFollower>("SplineFollower")
        .reference<SplinePath>("path", &SplineFollower::path)
        .field("speed", &SplineFollower::speed)
        .field("distance", &SplineFollower::distance)
        .field("playOnStart", &SplineFollower::playOnStart)
        .enumField("wrap", &SplineFollower::wrap,
                   {{"Clamp", SplineWrap::Clamp},
                    {"Loop", SplineWrap::Loop},
                    {"PingPong", SplineWrap::PingPong}})
        .field("followRotation", &SplineFollower::followRotation)
        .field("up", &SplineFollower::up)
        .field("offset", &SplineFollower::offset)
        .field("rotationOffset", &SplineFollower::rotationOffset)
        .field("unscaledTime", &SplineFollower::unscaledTime);

    using M = SplineMesh;
    // Fields that describe the cross-section and its sweep are nested in shape, while from, to and
    // chunkLength are members of the mesh component itself. The two sorting rows write the
    // inherited Renderable members.
    ComponentRegistry::define<M>("SplineMesh")
        .reference<SplinePath>("path", &M::path)
        .field("section", nested(&M::shape, &SplineMeshShape::section))
        .field("closedSection", nested(&M::shape, &SplineMeshShape::closedSection))
        .field("width", nested(&M::shape, &SplineMeshShape::width))
        .field("step", nested(&M::shape, &SplineMeshShape::step))
        .field("uvLength", nested(&M::shape, &SplineMeshShape::uvLength))
        .field("uScale", nested(&M::shape, &SplineMeshShape::uScale))
        .field("up", nested(&M::shape, &SplineMeshShape::up))
        .field("color", nested(&M::shape, &SplineMeshShape::color))
        .field("from", &M::from)
        .field("to", &M::to)
        .field("chunkLength", &M::chunkLength)
        .field("material", &M::materialName)
        .field("sortingLayer", sorting<M>(&Renderable::sortingLayer))
        .field("sortingOrder", sorting<M>(&Renderable::sortingOrder));
}

// A float property of the first component of type T on the object.
template <class T>
void defineProperty(std::string name, std::function<float(T&)> get,
                    std::function<void(T&, float)> set) {
    // Both closures look the component up on each call instead of keeping a pointer, so one
    // binding serves any object and cannot hold on to a component that has since been removed.
    // False means the object has no T; in that case the getter leaves v alone and the setter does
    // nothing.
    PropertyBindings::define(
        std::move(name),
        [get](Object& o, float& v) {
            T* c = o.getComponent<T>();
            if (c) v = get(*c);
            return c != nullptr;
        },
        [set](Object& o, float v) {
            T* c = o.getComponent<T>();
            if (c) set(*c, v);
            return c != nullptr;
        });
}

// A channel of a colour property of a mesh renderer's material. Writing gives
// the renderer its own copy of the material, so only this object changes.
void materialChannel(std::string name, std::string colorName, int channel) {
    // Reading goes through currentMaterial and writing through material(), so sampling a value
    // does not ask for a private copy. With no material the colour counts as white and opaque, and
    // every channel reads 1.
    auto read = [colorName, channel](MeshRenderer& r) {
        const Material* m = r.currentMaterial();
        const glm::vec4 c = m ? m->getColor(colorName).vec4() : glm::vec4(1);
        return c[channel];
    };
    auto write = [colorName, channel](MeshRenderer& r, float v) {
        Material& m = r.material();
        glm::vec4 c = m.getColor(colorName).vec4();
        // Skips setColor when the channel already holds exactly this value, as when a clip keeps
        // writing a constant.
        if (c[channel] == v) return;
        // Replaces one channel and keeps the other three as just read, so r, g, b and a can be
        // driven separately and in any order. Writing 0.5 to channel 3 of (1, 0, 0, 1) gives (1,
        // 0, 0, 0.5).
        c[channel] = v;
        m.setColor(colorName, Color(c));
    };
    defineProperty<MeshRenderer>(std::move(name), read, write);
}

void defineProperties() {
    defineProperty<Animator>(
        "Animator.speed", [](Animator& a) { return a.speed(); },
        [](Animator& a, float v) { a.setSpeed(v); });
    // Not a plain round trip: rateOverTime can hold a random range, which reading reduces to the
    // single number from peak(). Writing replaces the range with a constant, so a clip that drives
    // this property removes the randomness.
    defineProperty<ParticleSystem>(
        "ParticleSystem.rateOverTime",
        [](ParticleSystem& p) { return p.emission.rateOverTime.peak(); },
        [](ParticleSystem& p, float v) { p.emission.rateOverTime = v; });
    defineProperty<ParticleSystem>(
        "ParticleSystem.simulationSpeed", [](ParticleSystem& p) { return p.main.simulationSpeed; },
        [](ParticleSystem& p, float v) { p.main.simulationSpeed = v; });
    defineProperty<SplineFollower>(
        "SplineFollower.speed", [](SplineFollower& f) { return f.speed; },
        [](SplineFollower& f, float v) { f.speed = v; });
    defineProperty<SplineFollower>(
        "SplineFollower.distance", [](SplineFollower& f) { return f.distance; },
        [](SplineFollower& f, float v) {
            // The distance is stored first, since place() takes no argument and has to find the
            // new value in the follower. Without that call, a clip's write would change the number
            // without asking for a new placement.
            f.distance = v;
            f.place();
        });
    // The order must match the vec4 indices, because i serves as both the name's index and the
    // channel. For i = 3 the loop defines "MeshRenderer.color.a" and "MeshRenderer.tint.a", both
    // on channel 3 but of different colour properties. The loop makes eight properties in all.
    const char* channels[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        materialChannel(std::string("MeshRenderer.color.") + channels[i], "_Color", i);
        materialChannel(std::string("MeshRenderer.tint.") + channels[i], "_TintColor", i);
    }
}

}  // namespace

// The first three calls fill ComponentRegistry and the last fills PropertyBindings. A property's
// component type is fixed at compile time, so defining it does not depend on that type's
// registered name.
void registerAnimComponents() {
    defineAnimator();
    defineParticleSystem();
    defineSplines();
    defineProperties();
}

}  // namespace qv
