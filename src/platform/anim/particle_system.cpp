/*
 * Simulates particles and turns them into camera-dependent meshes. The late step calls advance(),
 * which ages and moves the existing particles, then walks the emission clock through the frame and
 * spawns new ones, each caught up with the time it has already lived; collect() later builds quads
 * and trail ribbons from the result. Particles, trail counts and trail points are parallel arrays,
 * with a block of trailStride_ points per particle, so additions and removals must keep them in
 * step. Random values come from one seeded stream, so changing the order of draws changes the
 * effect a seed produces.
 */
#include "platform/anim/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numeric>

#include "platform/render/culling.h"
#include "platform/render/material_library.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kGravity = 9.81f;  // units per second squared

// A uniform height plus a uniform angle spreads directions evenly over the sphere, without
// crowding at the poles. The max keeps rounding from handing sqrt a negative number.
glm::vec3 randomUnit(Random& random) {
    const float z = random.rangeF(-1, 1);
    const float a = random.float01() * kTwoPi;
    const float s = std::sqrt(std::max(0.0f, 1 - z * z));
    return {s * std::cos(a), s * std::sin(a), z};
}

// Absolute values, because a mirrored axis has negative scale; the largest axis stands for the
// whole since particles have a single size.
float maxScale(const glm::vec3& s) {
    return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

// Whether any live particle (with its quad, streak and trail) can be in a
// camera's view: a camera that cannot see a system builds nothing for it.
struct ParticleBounds {
    // References into the system, so this must not outlive the call that builds it.
    const std::vector<Particle>& particles;
    const std::vector<glm::vec3>& trailPoints;
    const std::vector<int>& trailCounts;
    std::size_t trailStride;
    const ParticleSystem::Trails& trails;
    const ParticleSystem::Look& look;
    glm::vec3 extraVelocity;

    bool seenBy(const CameraView& camera, const glm::mat4& toWorld, float scale) const {
        const glm::mat3 toWorldDir(toWorld);
        // Starts inverted, so the first particle sets both corners. The caller makes sure there is
        // at least one particle.
        Bounds box{glm::vec3(std::numeric_limits<float>::max()),
                   glm::vec3(std::numeric_limits<float>::lowest())};
        float reach = 0;  // world units a particle's shape reaches from its point
        for (std::size_t i = 0; i < particles.size(); ++i) {
            const Particle& p = particles[i];
            const glm::vec3 c(toWorld * glm::vec4(p.position, 1));
            box.min = glm::min(box.min, c);
            box.max = glm::max(box.max, c);
            // A rotated quad's corner, a streak's length behind its head, a
            // trail's half width.
            const float size = p.size * scale;
            // A quad of size 2 has its corners 1.41 from the centre, within the reach of 2 used
            // here. Wide trails raise the reach further.
            float r = size * std::max(1.0f, trails.width);
            if (look.mode == ParticleRenderMode::Stretched)
                r += size * look.lengthScale +
                     glm::length(toWorldDir * (p.velocity + extraVelocity)) * look.speedScale;
            reach = std::max(reach, r);
            if (!trails.enabled || i >= trailCounts.size()) continue;
            for (int k = 0; k < trailCounts[i]; ++k) {
                const glm::vec3 w(
                    toWorld *
                    glm::vec4(trailPoints[i * trailStride + static_cast<std::size_t>(k)], 1));
                box.min = glm::min(box.min, w);
                box.max = glm::max(box.max, w);
            }
        }
        // Half the box diagonal encloses the points, and reach adds the shapes around them:
        // extents 6, 8, 0 and reach 1 give radius 6.
        const float radius = glm::length(box.size()) * 0.5f + reach;
        return sphereInView(camera, {box.center(), radius});
    }
};

}  // namespace

ParticleSystem::ParticleSystem() : random_(seed) {}

ParticleSystem::~ParticleSystem() = default;

// Restarts the random stream at once; live particles and the rate already drawn for this cycle
// stay as they are.
void ParticleSystem::setSeed(std::uint64_t newSeed) {
    seed = newSeed;
    random_.reseed(newSeed);
}

void ParticleSystem::forEachSystem(bool withChildren, void (ParticleSystem::*action)()) {
    if (!withChildren) {
        (this->*action)();
        return;
    }
    std::vector<ParticleSystem*> systems;
    object().getComponentsInChildren(systems, false);
    // Puts this system first if the search did not return it, so the action reaches it in either
    // case and runs on it once.
    if (std::find(systems.begin(), systems.end(), this) == systems.end())
        systems.insert(systems.begin(), this);
    for (ParticleSystem* s : systems) (s->*action)();
}

void ParticleSystem::play(bool withChildren) {
    forEachSystem(withChildren, &ParticleSystem::playSelf);
}

void ParticleSystem::stop(bool clearParticles, bool withChildren) {
    forEachSystem(withChildren, &ParticleSystem::stopSelf);
    // Clearing comes after stopping because clearSelf resets playing_ only when finished_ is
    // already set.
    if (clearParticles) clear(withChildren);
}

void ParticleSystem::pause(bool withChildren) {
    forEachSystem(withChildren, &ParticleSystem::pauseSelf);
}

void ParticleSystem::clear(bool withChildren) {
    forEachSystem(withChildren, &ParticleSystem::clearSelf);
}

void ParticleSystem::playSelf() {
    // Unpausing a running system ends here with its clock untouched; one paused while not playing
    // goes on to a fresh start.
    if (paused_) {
        paused_ = false;
        if (playing_) return;  // resumed where it was
    }
    // A finished system whose last particles are still alive may start again, and it keeps those
    // particles.
    if (playing_ && !finished_) return;
    playing_ = true;
    finished_ = false;
    time_ = 0;
    emitCarry_ = 0;
    rate_ = std::max(0.0f, emission.rateOverTime.pick(random_));
    // Forgets the old emitter matrix, so the first new particles are not spread along a path from
    // where the emitter stood during an earlier run.
    hasLastEmitter_ = false;
    delayLeft_ = std::max(0.0f, main.startDelay);
    // Runs one whole cycle up front so a looping effect appears already under way. The delay is
    // dropped because it would use up part of that cycle. This must come last: simulate() depends
    // on the state set above.
    if (main.prewarm && main.looping && main.duration > 0) {
        delayLeft_ = 0;
        simulate(main.duration);
    }
}

void ParticleSystem::clearSelf() {
    particles_.clear();
    trailCounts_.clear();
    trailPoints_.clear();
    // With emission over and no particles left nothing remains to play; advance() applies the same
    // rule at its end.
    if (finished_) playing_ = false;
}

bool ParticleSystem::isAlive(bool withChildren) const {
    if (isEmitting() || !particles_.empty()) return true;
    if (!withChildren) return false;
    std::vector<ParticleSystem*> systems;
    object().getComponentsInChildren(systems, false);
    for (const ParticleSystem* s : systems)
        if (s != this && (s->isEmitting() || !s->particles_.empty())) return true;
    return false;
}

// Splits a long span into steps of at most 1/30 second, so 0.05 s runs as about 0.033 and 0.017.
// The small threshold keeps a rounding remainder from costing another step.
void ParticleSystem::simulate(float seconds) {
    constexpr float kStep = 1.0f / 30;
    while (seconds > 1e-6f) {
        const float step = std::min(kStep, seconds);
        advance(step);
        seconds -= step;
    }
}

glm::vec3 ParticleSystem::gravityVector() const {
    glm::vec3 g(0, -kGravity * main.gravity, 0);
    // Local particles live in the emitter's axes, so world down is turned into those axes; they
    // then fall downwards however the emitter is rotated.
    if (main.simulationSpace == ParticleSpace::Local && main.gravity != 0)
        g = glm::inverse(transform().rotation()) * g;
    return g;
}

void ParticleSystem::advance(float seconds) {
    if (paused_ || seconds <= 0) return;
    const glm::mat4 emitter = transform().localToWorld();
    // Without an earlier matrix the current one stands in, which means no emitter movement for
    // this frame.
    if (!hasLastEmitter_) {
        lastEmitter_ = emitter;
        hasLastEmitter_ = true;
    }
    // Runs before emission because emitOne already ages new particles to the end of the frame; the
    // other order would move them twice.
    updateParticles(seconds);

    if (playing_ && !finished_) {
        float offset = 0;  // seconds into this frame where the window starts
        float remaining = seconds;
        // The delay takes its share from the start of the frame: 0.01 s left in a 0.03 s frame
        // leaves 0.02 s to emit in, starting at offset 0.01.
        if (delayLeft_ > 0) {
            const float used = std::min(delayLeft_, remaining);
            delayLeft_ -= used;
            remaining -= used;
            offset = used;
        }
        // A floor of one millisecond lets the loop below make progress even with a zero duration.
        const float duration = std::max(main.duration, 1e-3f);
        // Cuts the frame at cycle ends. With duration 1, time_ 0.9 and 0.3 s left, the windows are
        // 0.9 to 1.0 and then 0 to 0.2.
        while (remaining > 0) {
            const float end = std::min(time_ + remaining, duration);
            emitWindow(time_, end, seconds, offset);
            const float used = end - time_;
            remaining -= used;
            offset += used;
            time_ = end;
            if (time_ < duration) break;
            if (!main.looping) {
                // Emission ends here, but playing_ stays set until the last particle has died.
                finished_ = true;
                break;
            }
            // A new cycle: draw its rate again.
            time_ = 0;
            rate_ = std::max(0.0f, emission.rateOverTime.pick(random_));
            if (remaining <= 0) break;
        }
    }
    // Saved only after emission, which needs the previous frame's matrix to place particles along
    // the path.
    lastEmitter_ = emitter;
    if (finished_ && particles_.empty()) playing_ = false;
}

// Emits what falls into the cycle times from (inclusive) to to (exclusive). The frame offset says
// where in the frame this window begins.
void ParticleSystem::emitWindow(float from, float to, float frameSeconds, float frameOffset) {
    if (!emission.enabled) return;
    // Age of a particle emitted at cycle time t, and where in the frame that is (0..1).
    auto emitAt = [&](float t) {
        // In a 0.03 s frame with offset 0.01, a particle due 0.005 after from sits at 0.015: its
        // age is 0.015 and its fraction 0.5.
        const float inFrame = frameOffset + (t - from);
        const float age = std::max(0.0f, frameSeconds - inFrame);
        emitOne(age, frameSeconds > 0 ? inFrame / frameSeconds : 1);
    };
    for (const ParticleBurst& b : emission.bursts) {
        const int cycles = std::max(1, b.cycles);
        for (int k = 0; k < cycles; ++k) {
            // A burst at 0.5 with 3 cycles and interval 0.2 fires at 0.5, 0.7 and 0.9.
            const float t = b.time + static_cast<float>(k) * std::max(0.0f, b.interval);
            // The half-open test fires a burst lying on the border of two windows once. One at or
            // after the cycle's duration does not fire, since windows stop there.
            if (t < from || t >= to) continue;
            // Accepts the two counts in either order; equal counts take nothing from the random
            // stream.
            const int lo = std::min(b.minCount, b.maxCount);
            const int hi = std::max(b.minCount, b.maxCount);
            const int count = lo == hi ? lo : random_.rangeInclusive(lo, hi);
            for (int i = 0; i < count; ++i) emitAt(t);
        }
    }
    if (rate_ > 0) {
        // Carries the fraction of a particle over to the next window. At rate 10 a window of 0.25
        // s gives 2.5: two are emitted and 0.5 is kept.
        emitCarry_ += rate_ * (to - from);
        while (emitCarry_ >= 1) {
            emitCarry_ -= 1;
            // Places each particle at the moment its count became whole. In that example, with to
            // = 0.25, the times are 0.1 and 0.2.
            emitAt(to - emitCarry_ / rate_);
        }
    }
}

void ParticleSystem::emit(int count) {
    if (!hasLastEmitter_) {
        lastEmitter_ = transform().localToWorld();
        hasLastEmitter_ = true;
    }
    // Age 0 and fraction 1 mean born now, at the emitter's present position. This works without
    // playing, though the particle cap still applies.
    for (int i = 0; i < count; ++i) emitOne(0, 1);
}

void ParticleSystem::emitOne(float age, float spawnFraction) {
    // Full systems drop the particle before any draw, so skipped particles do not advance the
    // random stream.
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
    Particle p;
    p.lifetime = main.startLifetime.pick(random_);
    const float speed = main.startSpeed.pick(random_);
    p.startSize = main.startSize.pick(random_);
    p.rotation = main.startRotation.pick(random_);
    p.startColor = main.startColor.pick(random_);
    p.rotationSpeed = overLifetime.rotationSpeed.pick(random_);

    glm::vec3 pos(0), dir(0, 0, 1);
    const float arc = glm::radians(std::clamp(shape.arc, 0.0f, 360.0f));
    switch (shape.type) {
        case ParticleShape::Point:
            dir = randomUnit(random_);
            break;
        case ParticleShape::Sphere: {
            dir = randomUnit(random_);
            // Volume grows with the cube of the radius, so the cube root fills the sphere evenly;
            // a draw of 0.125 lands at half the radius.
            const float r =
                shape.fromShell ? shape.radius : shape.radius * std::cbrt(random_.float01());
            pos = dir * r;
            break;
        }
        case ParticleShape::Cone: {
            const float theta = random_.float01() * arc;
            // The square root does the same for the area of the base disc: a draw of 0.25 lands at
            // half the radius.
            const float rho = shape.fromShell ? 1.0f : std::sqrt(random_.float01());
            pos = {rho * shape.radius * std::cos(theta), rho * shape.radius * std::sin(theta), 0};
            // The lean grows from the axis to the rim: with angle 30, a particle at the centre
            // goes straight and one at half the radius tilts by 15 degrees.
            const float tilt = glm::radians(std::clamp(shape.angle, 0.0f, 90.0f)) * rho;
            dir = {std::sin(tilt) * std::cos(theta), std::sin(tilt) * std::sin(theta),
                   std::cos(tilt)};
            break;
        }
        case ParticleShape::Box:
            // Sets no direction, so particles from a box leave along +z unless changed below.
            pos = {random_.rangeF(-0.5f, 0.5f) * shape.box.x,
                   random_.rangeF(-0.5f, 0.5f) * shape.box.y,
                   random_.rangeF(-0.5f, 0.5f) * shape.box.z};
            break;
        case ParticleShape::CircleEdge: {
            const float theta = random_.float01() * arc;
            dir = {std::cos(theta), std::sin(theta), 0};
            pos = dir * shape.radius;
            break;
        }
    }
    if (shape.randomDirection > 0) {
        const glm::vec3 r = randomUnit(random_);
        const glm::vec3 mixed = glm::mix(dir, r, std::clamp(shape.randomDirection, 0.0f, 1.0f));
        // Opposite directions can cancel out in the mix; the shape's own direction is then kept,
        // as a zero vector cannot be normalized.
        if (glm::length(mixed) > 1e-6f) dir = glm::normalize(mixed);
    }
    if (shape.rotation != glm::vec3(0)) {
        // Rotation is applied before the shape's position is added, so the offset itself is not
        // turned.
        const glm::quat turn(glm::radians(shape.rotation));
        pos = turn * pos;
        dir = turn * dir;
    }
    pos += shape.position;

    // World particles are converted once at birth and then ignore the emitter's movement. Local
    // ones stay in emitter space and follow it through the matrix applied in collect().
    if (main.simulationSpace == ParticleSpace::World) {
        // Spread over the frame: the emitter's position where it was at that moment.
        glm::mat4 m = transform().localToWorld();
        m[3] = glm::mix(lastEmitter_[3], m[3], std::clamp(spawnFraction, 0.0f, 1.0f));
        pos = glm::vec3(m * glm::vec4(pos, 1));
        const glm::vec3 d = glm::mat3(m) * dir;
        // Normalizing keeps the emitter's scale out of the speed; a scale that flattens the
        // direction to zero leaves it unconverted.
        dir = glm::length(d) > 1e-7f ? glm::normalize(d) : dir;
    }
    p.position = pos;
    p.velocity = dir * speed;
    // Drops a particle that would have died within the frame. It also guarantees a positive
    // lifetime for the divisions by it.
    if (p.lifetime <= 0 || age >= p.lifetime) return;

    particles_.push_back(p);
    // The trail arrays must grow before recordTrail writes to them. Recording before the catch-up
    // below makes the trail begin at the birth point.
    syncTrails();
    if (trails.enabled) recordTrail(particles_.size() - 1);
    // Catch up with the part of the frame it already lived.
    Particle& q = particles_.back();
    // Gravity and drag are left out of this partial step; they act from the next update on.
    q.position += (q.velocity + overLifetime.velocity) * age;
    q.rotation += q.rotationSpeed * age;
    q.age = age;
    const float t = q.age / q.lifetime;
    // Colour and size are set here as well because the particle can be drawn before its first
    // update.
    q.color =
        overLifetime.color.empty() ? q.startColor : q.startColor * overLifetime.color.evaluate(t);
    q.size = overLifetime.size.empty() ? q.startSize : q.startSize * overLifetime.size.evaluate(t);
}

// Fills the gap with the last particle, which avoids shifting the array but changes the order.
// Indices to the last particle are invalid afterwards.
void ParticleSystem::removeParticle(std::size_t i) {
    const std::size_t last = particles_.size() - 1;
    if (i != last) {
        particles_[i] = particles_[last];
        // Tested before the pop, while the arrays still have equal lengths. With stride 4, moving
        // particle 5 to slot 1 copies points 20 to 23 over 4 to 7.
        if (trailCounts_.size() == particles_.size()) {
            trailCounts_[i] = trailCounts_[last];
            std::copy_n(trailPoints_.begin() + static_cast<std::ptrdiff_t>(last * trailStride_),
                        trailStride_,
                        trailPoints_.begin() + static_cast<std::ptrdiff_t>(i * trailStride_));
        }
    }
    particles_.pop_back();
    if (trailCounts_.size() > particles_.size()) {
        trailCounts_.resize(particles_.size());
        trailPoints_.resize(particles_.size() * static_cast<std::size_t>(trailStride_));
    }
}

// Brings the trail arrays to the current particle count and settings. It must run after particles
// are added and before trails are recorded.
void ParticleSystem::syncTrails() {
    if (!trails.enabled) {
        trailCounts_.clear();
        trailPoints_.clear();
        return;
    }
    const int stride = std::max(1, trails.points);
    if (stride != trailStride_) {
        // A new length: every trail starts over.
        trailStride_ = stride;
        // Old points were laid out for another block size and no longer belong to their particles;
        // a count of zero keeps them from being read.
        trailCounts_.assign(particles_.size(), 0);
    }
    trailCounts_.resize(particles_.size(), 0);
    trailPoints_.resize(particles_.size() * static_cast<std::size_t>(trailStride_), glm::vec3(0));
}

// Stores the newest point in slot 0 and pushes the older ones back.
void ParticleSystem::recordTrail(std::size_t i) {
    if (trailStride_ <= 0 || i >= trailCounts_.size()) return;
    glm::vec3* slots = &trailPoints_[i * static_cast<std::size_t>(trailStride_)];
    int& count = trailCounts_[i];
    const glm::vec3& head = particles_[i].position;
    // Distance is measured from the last recorded point, so slow movement adds up until it is
    // worth a new one.
    if (count > 0 && glm::length(head - slots[0]) < trails.minDistance) return;
    // A full trail loses its oldest point: with stride 4 and count 4, three points are kept and
    // the new head makes four again.
    const int keep = std::min(count, trailStride_ - 1);
    // Runs from the back so no point is overwritten before it has been copied.
    for (int k = keep; k > 0; --k) slots[k] = slots[k - 1];
    slots[0] = head;
    count = keep + 1;
}

void ParticleSystem::updateParticles(float seconds) {
    const glm::vec3 g = gravityVector();
    // Clamped at 0 so strong drag stops a particle instead of reversing it: drag 5 over 0.3 s
    // would otherwise give -0.5.
    const float damp = main.drag > 0 ? std::max(0.0f, 1 - main.drag * seconds) : 1.0f;
    const bool useColor = !overLifetime.color.empty();
    const bool useSize = !overLifetime.size.empty();
    syncTrails();
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The index stays put, because removal moves another particle into this slot that has
            // yet to be updated.
            removeParticle(i);
            continue;
        }
        p.velocity = (p.velocity + g * seconds) * damp;
        // The over-lifetime velocity is added to the movement only; it does not build up in
        // p.velocity and drag does not reduce it.
        p.position += (p.velocity + overLifetime.velocity) * seconds;
        p.rotation += p.rotationSpeed * seconds;
        // Below 1 here, since particles that reached their lifetime were removed above.
        const float t = p.age / p.lifetime;
        p.color = useColor ? p.startColor * overLifetime.color.evaluate(t) : p.startColor;
        p.size = useSize ? p.startSize * overLifetime.size.evaluate(t) : p.startSize;
        if (trails.enabled) recordTrail(i);
        ++i;
    }
}

const Material* ParticleSystem::material() const {
    if (look.material) return look.material.get();
    // Looks the name up again when it changes, and also while the last lookup gave nothing.
    if (!material_ || materialKey_ != look.materialName) {
        material_ = world().service<MaterialLibrary>().get(look.materialName);
        materialKey_ = look.materialName;
    }
    return material_.get();
}

void ParticleSystem::onCreate() {
    // The seed may have been assigned after construction, as clone() does, so the stream is
    // started again from its present value.
    random_.reseed(seed);
}

void ParticleSystem::onEnable() {
    Renderable::onEnable();
    if (main.playOnAwake) playSelf();
}

void ParticleSystem::onLateStep() {
    const GameTime& t = time();
    // A speed of 0 gives advance() zero seconds, which it returns on at once.
    advance((main.unscaledTime ? t.unscaledDeltaTime : t.deltaTime) * main.simulationSpeed);
}

void ParticleSystem::collect(DrawContext& context) const {
    if (particles_.empty()) return;
    const bool inWorld = main.simulationSpace != ParticleSpace::Local;
    const ParticleBounds bounds{
        particles_, trailPoints_, trailCounts_,         static_cast<std::size_t>(trailStride_),
        trails,     look,         overLifetime.velocity};
    // World-space positions need no matrix, but the object's scale still applies to particle size
    // in both spaces.
    if (!bounds.seenBy(context.camera, inWorld ? glm::mat4(1) : transform().localToWorld(),
                       maxScale(transform().lossyScale())))
        return;
    // One mesh per camera in a frame: each camera sees its own facing quads.
    const std::uint64_t frame = world().time().frameCount;
    // The first camera of a new frame makes the whole mesh pool available again; meshes are reused
    // instead of reallocated.
    if (frame != meshFrame_) {
        meshFrame_ = frame;
        meshUsed_ = 0;
    }
    if (meshUsed_ == meshes_.size()) {
        // Held by pointer, so draw commands already issued this frame stay valid when the vector
        // grows.
        meshes_.push_back(std::make_unique<Mesh>());
        meshes_.back()->dynamic = true;
        meshes_.back()->name = "particles";
    }
    Mesh& mesh = *meshes_[meshUsed_++];
    mesh.vertices.clear();
    mesh.indices.clear();

    const glm::mat4& view = context.camera.view;
    // The rows of the view matrix's rotation are the camera's axes in world space.
    const glm::vec3 camRight(view[0][0], view[1][0], view[2][0]);
    const glm::vec3 camUp(view[0][1], view[1][1], view[2][1]);
    const glm::vec3 camBack(view[0][2], view[1][2], view[2][2]);  // towards the viewer
    const bool local = main.simulationSpace == ParticleSpace::Local;
    const glm::mat4 toWorld = local ? transform().localToWorld() : glm::mat4(1);
    const glm::mat3 toWorldDir(toWorld);
    const float scale = maxScale(transform().lossyScale());

    std::vector<std::uint32_t>& order = drawOrder_;
    order.resize(particles_.size());
    std::iota(order.begin(), order.end(), 0u);
    // Draws far particles first so that nearer ones blend over them. Depth is measured along the
    // viewing direction, not as straight distance, and equal depths keep array order.
    if (look.sortByDistance) {
        std::vector<float>& depth = drawDepth_;
        depth.resize(particles_.size());
        for (std::size_t i = 0; i < particles_.size(); ++i)
            depth[i] = glm::dot(
                glm::vec3(toWorld * glm::vec4(particles_[i].position, 1)) - context.camera.position,
                -camBack);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return depth[a] > depth[b]; });
    }

    // Takes the centre and two half-extent vectors and appends four corners and two triangles.
    auto quad = [&](const glm::vec3& c, const glm::vec3& r, const glm::vec3& u, const Color& color,
                    const glm::vec3& normal) {
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({c - r - u, normal, {0, 1}, color});
        mesh.vertices.push_back({c + r - u, normal, {1, 1}, color});
        mesh.vertices.push_back({c + r + u, normal, {1, 0}, color});
        mesh.vertices.push_back({c - r + u, normal, {0, 0}, color});
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + k);
    };

    for (std::uint32_t i : order) {
        const Particle& p = particles_[i];
        const float size = p.size * scale;
        // An invisible particle is skipped together with its trail.
        if (size <= 0 || p.color.a <= 0) continue;
        const glm::vec3 c(toWorld * glm::vec4(p.position, 1));
        const float h = size * 0.5f;
        const float a = glm::radians(p.rotation);
        const float cs = std::cos(a), sn = std::sin(a);
        switch (look.mode) {
            case ParticleRenderMode::Billboard:
                // Turns both axes by the same angle within the camera plane; at 90 degrees right
                // becomes up and up becomes left.
                quad(c, (camRight * cs + camUp * sn) * h, (camUp * cs - camRight * sn) * h, p.color,
                     camBack);
                break;
            case ParticleRenderMode::Horizontal:
                // Lies in the world's ground plane whatever the camera does.
                quad(c, glm::vec3(cs, 0, -sn) * h, glm::vec3(sn, 0, cs) * h, p.color, {0, 1, 0});
                break;
            case ParticleRenderMode::Stretched: {
                const glm::vec3 v = toWorldDir * (p.velocity + overLifetime.velocity);
                const float speed = glm::length(v);
                const glm::vec3 toCamera = context.camera.position - c;
                glm::vec3 side = speed > 1e-5f ? glm::cross(v / speed, toCamera) : glm::vec3(0);
                // At rest, or moving straight along the line to the camera, there is no usable
                // sideways direction, so a plain unrotated billboard is drawn. The break leaves
                // the switch and the trail still follows.
                if (glm::length(side) < 1e-6f) {
                    quad(c, camRight * h, camUp * h, p.color, camBack);
                    break;
                }
                side = glm::normalize(side);
                // Size 0.5, length scale 2, speed 10 and speed scale 0.1 give 1 + 1 = 2.
                const float length = size * look.lengthScale + speed * look.speedScale;
                // The head leads: the quad reaches back from the particle along its path.
                const glm::vec3 axis = v / speed * (length * 0.5f);
                quad(c - axis, side * h, axis, p.color, glm::normalize(toCamera));
                break;
            }
        }
        if (trails.enabled && i < trailCounts_.size() && trailCounts_[i] > 0) {
            // Ribbon from the particle back through its recorded points.
            std::vector<glm::vec3>& points = trailScratch_;
            points.clear();
            points.push_back(c);
            const glm::vec3* slots = &trailPoints_[i * static_cast<std::size_t>(trailStride_)];
            for (int k = 0; k < trailCounts_[i]; ++k) {
                const glm::vec3 w(toWorld * glm::vec4(slots[k], 1));
                // Skips points that coincide with the one before, as the newest recorded point
                // often does with the particle itself; they would give no direction for the
                // ribbon.
                if (glm::length(w - points.back()) > 1e-5f) points.push_back(w);
            }
            const std::size_t n = points.size();
            if (n < 2) continue;
            const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            for (std::size_t k = 0; k < n; ++k) {
                // Inner points take their direction from both neighbours, which smooths bends; the
                // two ends use their single neighbour.
                const glm::vec3 along = points[k == 0 ? 0 : k - 1] - points[k + 1 < n ? k + 1 : k];
                glm::vec3 side = glm::cross(along, context.camera.position - points[k]);
                side = glm::length(side) > 1e-7f ? glm::normalize(side) : camRight;
                const float f =
                    static_cast<float>(k) / static_cast<float>(n - 1);  // 0 head, 1 tail
                // With taper on, three points get full, half and zero width.
                const float w = size * trails.width * 0.5f * (trails.taper ? 1 - f : 1);
                Color color = p.color;
                if (trails.fade) color.a *= 1 - f;
                mesh.vertices.push_back({points[k] - side * w, camBack, {0, 0.5f}, color});
                mesh.vertices.push_back({points[k] + side * w, camBack, {1, 0.5f}, color});
            }
            for (std::uint32_t k = 0; k + 1 < n; ++k) {
                // Point k owns vertices 2k and 2k + 1, so two neighbouring points form a quad of
                // two triangles.
                const std::uint32_t a0 = base + 2 * k, a1 = a0 + 1, b0 = a0 + 2, b1 = a0 + 3;
                for (std::uint32_t idx : {a0, b0, b1, a0, b1, a1}) mesh.indices.push_back(idx);
            }
        }
    }
    mesh.touch();
    const Material* drawWith = material();
    if (mesh.indices.empty() || !drawWith) return;

    DrawCommand cmd;
    cmd.mesh = &mesh;
    cmd.material = drawWith;
    cmd.sortingLayer = sortingLayer;
    cmd.sortingOrder = sortingOrder;
    // The command points at a mesh owned by this system, which must stay alive and unchanged until
    // the command has been drawn.
    context.out.push_back(cmd);
}

// Copies settings only. The duplicate starts without particles or playback state, and with the
// same seed it draws from an identical random stream.
std::unique_ptr<Component> ParticleSystem::clone() const {
    auto copy = std::make_unique<ParticleSystem>();
    copy->main = main;
    copy->emission = emission;
    copy->shape = shape;
    copy->overLifetime = overLifetime;
    copy->trails = trails;
    copy->look = look;
    copy->seed = seed;
    copy->sortingLayer = sortingLayer;
    copy->sortingOrder = sortingOrder;
    return copy;
}

}  // namespace qv
