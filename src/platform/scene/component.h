#pragma once
// Base of everything that lives on a scene object. The world calls the hooks in
// this order: onCreate (inside instantiate, or at first activation of an
// inactive object), onEnable, onStart (first frame while active), then each
// frame onFixedStep*, onStep, routines, onLateStep; onDisable and onDestroy at
// the end. Hooks never run on a destroyed component.

#include <cstdint>
#include <memory>

#include "platform/scene/object_id.h"

namespace qv {

class Object;
class World;
class Transform;
struct GameTime;

class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    ObjectId objectId() const;
    World& world() const;
    Transform& transform() const;
    const GameTime& time() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    std::uint32_t serial() const { return serial_; }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    // The base steps do nothing but note that the type has no step of that kind,
    // so the frame loop stops calling them: most components never step.
    virtual void onFixedStep() { stepless_ |= kNoFixedStep; }
    virtual void onStep() { stepless_ |= kNoStep; }
    virtual void onLateStep() { stepless_ |= kNoLateStep; }
    virtual void onDestroy() {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppFocus(bool /*focused*/) {}
    virtual void onQuit() {}

    // A component copied from a template clones its fields through this.
    // Components that cannot be cloned return nullptr.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

  private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    std::uint32_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;    // in the world's list of starts to run, once
    bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
    bool destroyed_ = false;
    static constexpr std::uint8_t kNoFixedStep = 1, kNoStep = 2, kNoLateStep = 4;
    std::uint8_t stepless_ = 0;  // steps found empty, as kNo… bits
};

}  // namespace qv
