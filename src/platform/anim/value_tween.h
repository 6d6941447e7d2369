#pragma once
// A tween that drives one value through a getter and a setter. The getter is
// read once, when the tween starts; the setter gets every step's value.
// Supported values: float, glm::vec2/vec3/vec4, Color and glm::quat (which
// turns along the shorter arc).

#include <functional>
#include <type_traits>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/anim/tween.h"
#include "platform/base/color.h"

namespace qv {

// How a tween mixes, offsets and repeats values of type T.
template <class T>
struct TweenMath {
    static T mix(const T& a, const T& b, float t) { return a + (b - a) * t; }
    // The end value for a relative tween: start moved by `offset`.
    static T offset(const T& start, const T& by) { return start + by; }
    // `value` moved on by `loops` times the step from start to end.
    static T repeat(const T& value, const T& start, const T& end, int loops) {
        return value + (end - start) * static_cast<float>(loops);
    }
};

template <>
struct TweenMath<Color> {
    static Color mix(const Color& a, const Color& b, float t) { return lerp(a, b, t); }
    static Color offset(const Color& start, const Color& by) {
        return {start.r + by.r, start.g + by.g, start.b + by.b, start.a + by.a};
    }
    static Color repeat(const Color& value, const Color& start, const Color& end, int loops) {
        float k = static_cast<float>(loops);
        return {value.r + (end.r - start.r) * k, value.g + (end.g - start.g) * k,
                value.b + (end.b - start.b) * k, value.a + (end.a - start.a) * k};
    }
};

template <>
struct TweenMath<glm::quat> {
    static glm::quat mix(const glm::quat& a, const glm::quat& b, float t) {
        return glm::slerp(a, b, t);
    }
    // A relative rotation is applied after the start rotation, in its frame.
    static glm::quat offset(const glm::quat& start, const glm::quat& by) {
        return glm::normalize(start * by);
    }
    static glm::quat repeat(const glm::quat& value, const glm::quat& start, const glm::quat& end,
                            int loops) {
        glm::quat step = end * glm::inverse(start);
        if (step.w < 0) step = -step;
        const float angle = glm::angle(step);
        if (angle < 1e-6f) return value;
        glm::quat turn = glm::angleAxis(angle * static_cast<float>(loops), glm::axis(step));
        return glm::normalize(turn * value);
    }
};

template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
    std::is_same_v<T, glm::vec4> || std::is_same_v<T, Color> || std::is_same_v<T, glm::quat>;

template <class T>
class ValueTween final : public Tween {
    static_assert(kTweenable<T>, "tweens drive float, vec2, vec3, vec4, Color or quat values");

  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(const World& world, Getter getter, Setter setter, T end, float seconds)
        : Tween(world), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        duration = seconds;
    }

    // The start value read when the tween started (the end value before that).
    const T& startValue() const { return started() ? start_ : end_; }
    const T& endValue() const { return started() ? to_ : end_; }

  protected:
    void begin() override {
        start_ = getter_ ? getter_() : end_;
        to_ = relative ? TweenMath<T>::offset(start_, end_) : end_;
    }
    void apply(float eased, int loop) override {
        if (!setter_) return;
        T value = TweenMath<T>::mix(start_, to_, eased);
        if (loopType == LoopType::Incremental && loop != 0)
            value = TweenMath<T>::repeat(value, start_, to_, loop);
        setter_(value);
    }

  private:
    Getter getter_;
    Setter setter_;
    T end_;  // as given: absolute, or the offset of a relative tween
    T start_{};
    T to_{};
};

}  // namespace qv
