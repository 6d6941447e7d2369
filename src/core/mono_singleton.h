#pragma once
// A game-wide scene component. Instance() answers the one T: the active T
// already in the world, or else a new root object "T(Singleton) " carrying one,
// kept across scene loads. Init() runs once per game for each T, whichever
// copy first becomes the instance. A T that appears while another is the
// instance (a scene bringing its own copy) logs an error and removes itself at
// once: it is disabled on creation and destroyed at the frame's end.
//
//   class Timer : public MonoSingleton<Timer> { void Init() override; ... };
//   Timer::Instance().AddTimeEvent(event);
//
// The instance and the init flag live in the GameContext, so they go with the
// game. A class that overrides onCreate or onDestroy calls the base version
// first (onCreate: and stops when isInstance() is false); a class that
// deliberately skips the base onCreate is not registered when created and
// becomes the instance on the first read of Instance().

#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/game_context.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {

namespace mono_singleton_detail {

struct State {
    std::recursive_mutex lock;  // guards Instance() and the destruction hook
    Ref<Component> instance;    // reads as none once destroyed
    bool isInitialized = false;
};

// "Timer" for qv::game::Timer.
std::string typeName(const std::type_info& type);
void logFound(const Object& object);
void logCreated(const std::string& typeName, const Object& object);
void logDuplicate(const std::string& typeName);

// The first enabled T on an active, live object, depth first over the roots.
template <class T>
T* findActive(const Object& object) {
    if (object.destroyed() || !object.activeInHierarchy()) return nullptr;
    for (auto& c : object.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->isActiveAndEnabled()) return t;
    for (Object* child : object.children())
        if (T* t = findActive<T>(*child)) return t;
    return nullptr;
}

}  // namespace mono_singleton_detail

template <class T>
class MonoSingleton : public Component {
  public:
    static T& Instance() {
        auto& s = state();
        std::lock_guard lock(s.lock);
        T* current = live(s);
        if (!current) {
            World& world = GameContext::current().world();
            for (Object* root : world.roots())
                if ((current = mono_singleton_detail::findActive<T>(*root))) break;
            if (current) {
                s.instance = Ref<Component>(current);
                mono_singleton_detail::logFound(current->object());
            } else {
                std::string name = mono_singleton_detail::typeName(typeid(T));
                Object& object = world.create(name + "(Singleton) ");
                current = &object.template addComponent<T>();
                // Also when the creation step was skipped or is still pending
                // (inside an instantiate bracket).
                s.instance = Ref<Component>(current);
                object.setKeepAcrossLoads(true);
                mono_singleton_detail::logCreated(name, object);
            }
            if (!s.isInitialized) {
                s.isInitialized = true;
                current->Init();
            }
        }
        return *current;
    }

    // The instance when there is one, else none (never finds or makes one).
    static T* existing() {
        if (!GameContext::exists()) return nullptr;
        return live(state());
    }

    // Per-class set-up, run at most once per game.
    virtual void Init() {}

    // The creation step: become the instance, or remove this duplicate.
    void onCreate() override {
        if (!GameContext::exists()) return;
        auto& s = state();
        T* current = live(s);
        if (!current) {
            s.instance = Ref<Component>(static_cast<T*>(this));
        } else if (current != this) {
            mono_singleton_detail::logDuplicate(mono_singleton_detail::typeName(typeid(*this)));
            setEnabled(false);  // no callback of this copy runs from here on
            world().destroy(*this);
            return;
        }
        if (!s.isInitialized) {
            object().setKeepAcrossLoads(true);
            s.isInitialized = true;
            Init();
        }
    }

    // Only the instance clears the instance: a duplicate going away leaves it be.
    void onDestroy() override {
        if (!GameContext::exists()) return;
        auto& s = state();
        std::lock_guard lock(s.lock);
        if (s.instance == Ref<Component>(this)) s.instance = {};
    }

  protected:
    MonoSingleton() = default;
    bool isInstance() const { return GameContext::exists() && live(state()) == this; }

  private:
    static mono_singleton_detail::State& state() {
        return GameContext::current().statics<mono_singleton_detail::State>(
            typeid(MonoSingleton<T>));
    }
    static T* live(mono_singleton_detail::State& s) { return static_cast<T*>(s.instance.get()); }
};

}  // namespace qv::game
