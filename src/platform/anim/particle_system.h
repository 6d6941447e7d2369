#pragma once
// Camera-facing particles: a component that emits, moves and draws small
// quads (and optional ribbons behind them) into a mesh of its own, with a
// "particle" material: the world's shared "particle_additive" unless told
// otherwise.
//
// The settings are plain members grouped as the effect designer thinks of
// them; change them at any time (the shape and start values apply to
// particles emitted from then on). Times are seconds, angles degrees,
// distances world units (or the emitter's, in local simulation space).
//
// Simulation follows the game's scaled time, so effects freeze while the game
// is paused (unscaledTime keeps a menu effect going). Every random choice
// comes from the system's own seeded stream: the same seed and the same steps
// give the same particles.
//
// play, stop, pause and clear act on the particle systems of the children as
// well unless told otherwise.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/anim/color_gradient.h"
#include "platform/anim/curve.h"
#include "platform/anim/min_max.h"
#include "platform/base/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderable.h"

namespace qv {

enum class ParticleSpace { Local, World };
enum class ParticleShape {
    Point,       // from the centre in every direction
    Sphere,      // inside (or on) a sphere, outwards
    Cone,        // from a disc in the XY plane, spreading around +Z by `angle`
    Box,         // inside a box, along +Z
    CircleEdge,  // on a ring in the XY plane, outwards
};
enum class ParticleRenderMode {
    Billboard,   // faces the camera
    Stretched,   // long along its velocity, turned to the camera
    Horizontal,  // lies flat, facing up (+Y)
};

struct ParticleBurst {
    float time = 0;  // seconds into the system's cycle
    int minCount = 0;
    int maxCount = 0;        // drawn between min and max, both included
    int cycles = 1;          // repeats of the burst
    float interval = 0.01f;  // seconds between repeats
    friend bool operator==(const ParticleBurst&, const ParticleBurst&) = default;
};

struct Particle {
    glm::vec3 position{0};  // in simulation space
    glm::vec3 velocity{0};  // units per second, simulation space
    Color startColor;
    Color color;
    float startSize = 1;
    float size = 1;
    float rotation = 0;       // degrees
    float rotationSpeed = 0;  // degrees per second
    float age = 0;            // seconds
    float lifetime = 1;       // seconds
};

class ParticleSystem : public Renderable {
  public:
    struct Main {
        float duration = 5;  // one cycle of emission
        bool looping = true;
        float startDelay = 0;
        bool prewarm = false;  // a looping system starts as if it had run a cycle
        MinMaxFloat startLifetime = 5;
        MinMaxFloat startSpeed = 5;
        MinMaxFloat startSize = 1;
        MinMaxFloat startRotation = 0;  // degrees, around the view axis
        MinMaxColor startColor;
        float gravity = 0;  // multiples of 9.81 units/s² downwards
        float drag = 0;     // fraction of the speed lost per second
        ParticleSpace simulationSpace = ParticleSpace::Local;
        int maxParticles = 1000;
        bool playOnAwake = true;
        bool unscaledTime = false;
        float simulationSpeed = 1;
    };
    struct Emission {
        bool enabled = true;
        MinMaxFloat rateOverTime = 10;  // particles per second (drawn once per cycle)
        std::vector<ParticleBurst> bursts;
    };
    struct Shape {
        ParticleShape type = ParticleShape::Cone;
        float radius = 1;
        float angle = 25;           // cone spread, degrees
        glm::vec3 box{1};           // box size
        float arc = 360;            // part of the circle used by cone and ring, degrees
        bool fromShell = false;     // sphere and cone: from the surface / rim only
        float randomDirection = 0;  // 0 along the shape .. 1 fully random
        glm::vec3 position{0};      // offset of the shape from the emitter
        glm::vec3 rotation{0};      // Euler degrees, turning the shape
    };
    struct OverLifetime {
        ColorGradient color;            // multiplies the start colour; empty: off
        Curve size;                     // multiplies the start size; empty: off
        glm::vec3 velocity{0};          // added to the particle's own, simulation space
        MinMaxFloat rotationSpeed = 0;  // degrees per second
    };
    struct Trails {
        bool enabled = false;
        int points = 8;             // positions kept per particle
        float minDistance = 0.05f;  // a new point once the head moved this far
        float width = 1;            // times the particle's size
        bool taper = true;          // narrows to nothing at the tail
        bool fade = true;           // fades to clear at the tail
    };
    struct Look {
        ParticleRenderMode mode = ParticleRenderMode::Billboard;
        float lengthScale = 2;        // stretched: length in sizes
        float speedScale = 0;         // stretched: extra length per unit of speed
        bool sortByDistance = false;  // far to near (for alpha blending)
        // The material; none: materialName from the world's MaterialLibrary.
        std::shared_ptr<Material> material;
        std::string materialName = "particle_additive";
    };

    Main main;
    Emission emission;
    Shape shape;
    OverLifetime overLifetime;
    Trails trails;
    Look look;
    std::uint64_t seed = 1;

    ParticleSystem();
    ~ParticleSystem() override;

    // Starts emitting from the beginning of a cycle (a running system goes on).
    void play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless cleared.
    void stop(bool clear = false, bool withChildren = true);
    // Freezes emission and particles until play().
    void pause(bool withChildren = true);
    void clear(bool withChildren = true);
    // Emits count particles now, playing or not.
    void emit(int count);
    // Runs the simulation for `seconds` at once (in small steps), as if time passed.
    void simulate(float seconds);
    // Starts the random stream again from this seed.
    void setSeed(std::uint64_t newSeed);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && !finished_; }
    // Emitting or still showing particles (children too, by default).
    bool isAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle (start delay not counted).
    float playbackTime() const { return time_; }

    // The material it draws with; null when its name is unknown.
    const Material* material() const;

    // Component.
    void onCreate() override;
    void onEnable() override;
    void onLateStep() override;
    void collect(DrawContext& context) const override;
    std::unique_ptr<Component> clone() const override;

    // One step of the simulation, `seconds` of its own time.
    void advance(float seconds);

  private:
    void forEachSystem(bool withChildren, void (ParticleSystem::*action)());
    void playSelf();
    void pauseSelf() { paused_ = true; }
    void clearSelf();
    void stopSelf() { playing_ = false; }
    void emitWindow(float from, float to, float frameSeconds, float frameEnd);
    void emitOne(float age, float spawnFraction);
    void removeParticle(std::size_t index);
    void updateParticles(float seconds);
    void syncTrails();
    void recordTrail(std::size_t index);
    glm::vec3 gravityVector() const;

    std::vector<Particle> particles_;
    // Trails: `trails.points` slots per particle, newest first.
    std::vector<glm::vec3> trailPoints_;
    std::vector<int> trailCounts_;
    int trailStride_ = 0;

    Random random_;
    bool playing_ = false;
    bool paused_ = false;
    bool finished_ = false;  // a one-shot cycle is over
    float delayLeft_ = 0;
    float time_ = 0;
    float rate_ = 0;       // particles per second in this cycle
    float emitCarry_ = 0;  // fraction of a particle owed by rate emission
    // Emitter placement at the last step, for spreading emission over the frame.
    glm::mat4 lastEmitter_{1};
    bool hasLastEmitter_ = false;

    mutable std::vector<std::unique_ptr<Mesh>> meshes_;  // one per camera each frame
    mutable std::uint64_t meshFrame_ = ~0ull;
    mutable std::size_t meshUsed_ = 0;
    mutable std::vector<std::uint32_t> drawOrder_;  // scratch of collect()
    mutable std::vector<float> drawDepth_;
    mutable std::vector<glm::vec3> trailScratch_;
    mutable std::shared_ptr<Material> material_;
    mutable std::string materialKey_;
};

}  // namespace qv
