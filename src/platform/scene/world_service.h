#pragma once
// A per-world system that the frame loop calls at fixed points: tweens,
// routines, animators, layout, timers and the like plug in here instead of
// being called from the world itself.

namespace qv {

class Object;
class World;

class WorldService {
  public:
    virtual ~WorldService() = default;

    // Before any component callback of the frame (input, clocks).
    virtual void beforeStep() {}
    // After every component's onFixedStep, once per fixed step.
    virtual void fixedStep() {}
    // After every component's onStep (routines, tweens, animators).
    virtual void step() {}
    // After every component's onLateStep (layout, culling preparation).
    virtual void lateStep() {}
    // After deferred destruction (scene loads).
    virtual void frameEnd() {}

    // An object left the active hierarchy, or is being destroyed.
    virtual void objectDeactivated(Object& /*object*/) {}
    virtual void objectDestroyed(Object& /*object*/) {}
};

}  // namespace qv
