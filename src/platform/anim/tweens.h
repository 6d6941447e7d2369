#pragma once
// The world's tweens: makes them, steps them once a frame after the
// components' own steps, and kills them by target or id. Tweens step with the
// game's scaled time (so they pause with it) unless set unscaled.
//
//   auto& tweens = world.service<Tweens>();
//   tweens.to([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.4f);
//   tweens.localPosition(panel, {0, 120, 0}, 0.3f).setEase(Ease::OutCubic);
//
// Tweens made while tweens are being stepped (from a callback) first step in
// the next frame.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/anim/tween_handle.h"
#include "platform/anim/value_tween.h"
#include "platform/scene/world_service.h"

namespace qv {

class Object;
class World;

namespace detail {
class TweenTable;
}

class Tweens final : public WorldService {
  public:
    explicit Tweens(World& world);
    ~Tweens() override;

    // Drives any value from its current value (read when the tween starts) to
    // `end`. T is the type of `end`: float, vec2, vec3, vec4, Color or quat.
    template <class T, class Getter, class Setter>
    TweenHandle to(Getter&& getter, Setter&& setter, T end, float duration) {
        static_assert(kTweenable<T>, "tweens drive float, vec2, vec3, vec4, Color or quat values");
        return add(std::make_unique<ValueTween<T>>(
            world(), typename ValueTween<T>::Getter(std::forward<Getter>(getter)),
            typename ValueTween<T>::Setter(std::forward<Setter>(setter)), end, duration));
    }

    // Transform tweens; each dies with its object.
    TweenHandle position(Object& object, glm::vec3 end, float duration);  // world space
    TweenHandle localPosition(Object& object, glm::vec3 end, float duration);
    TweenHandle localScale(Object& object, glm::vec3 end, float duration);
    TweenHandle rotation(Object& object, glm::quat end, float duration);  // world space
    TweenHandle localRotation(Object& object, glm::quat end, float duration);
    // Euler angles in degrees, turned through every angle on the way (360 is a full turn).
    TweenHandle localEulerAngles(Object& object, glm::vec3 endDegrees, float duration);
    // Relative moves from wherever the object is when the tween starts.
    TweenHandle moveBy(Object& object, glm::vec3 localOffset, float duration);
    TweenHandle scaleBy(Object& object, glm::vec3 offset, float duration);
    // Turns by Euler angles in degrees in the object's own frame; any angle, 720 is two turns.
    TweenHandle rotateBy(Object& object, glm::vec3 degrees, float duration);

    // An empty sequence; fill it before the next step.
    SequenceHandle sequence();
    // Calls fn after `seconds` (of scaled time unless set unscaled) unless the owner is gone.
    TweenHandle delayedCall(float seconds, CallbackOwner owner, std::function<void()> fn);

    // Kills every tween whose target is `target` (an object covers its
    // components too); returns how many died.
    int kill(const CallbackOwner& target, bool complete = false);
    int killById(std::string_view id, bool complete = false);
    void killAll(bool complete = false);
    bool isTweening(ObjectId target) const;
    // Tweens alive, nested ones included.
    std::size_t activeCount() const;

    void step() override;
    void frameEnd() override;

  private:
    World& world() const;
    TweenHandle add(std::unique_ptr<Tween> tween);
    template <class V, class Get, class Set>
    TweenHandle transformTween(Object& object, V end, float duration, V fallback, Get get, Set set);

    std::shared_ptr<detail::TweenTable> table_;
    std::vector<Handle> snapshot_;  // the stepping order of this frame
};

}  // namespace qv
