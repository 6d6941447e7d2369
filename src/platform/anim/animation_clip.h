#pragma once
// A keyframed animation of an object tree: channels that move, turn, scale,
// show or hide children by path, or drive a named float property of a
// component (see PropertyBindings), plus events at times. Clips are shared,
// read-only data once loaded; an Animator plays them.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

namespace qv {

enum class ChannelTarget : std::uint8_t {
    Position,  // local position
    Rotation,  // local rotation, keys as quaternions (x, y, z, w)
    Euler,     // local rotation, keys as Euler angles in degrees (as Transform takes them)
    Scale,     // local scale
    Active,    // the object's own active flag (x > 0.5)
    Float,     // a named float property (x)
};

enum class KeyInterpolation : std::uint8_t {
    Linear,
    Step,    // holds each key until the next
    Smooth,  // eases through keys (tangents from the neighbouring keys, flat at the ends)
};

struct AnimationChannel {
    std::string path;  // slash-separated child names below the animated object; "" itself
    ChannelTarget target = ChannelTarget::Position;
    std::string property;  // Float channels: the binding name, e.g. "CanvasGroup.alpha"
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<float> times;       // seconds, increasing
    std::vector<glm::vec4> values;  // one per time

    void addKey(float time, const glm::vec4& value);
    // The value at a time; holds the first and last keys outside them.
    glm::vec4 sample(float time) const;
    // The value as a rotation (Rotation and Euler channels).
    glm::quat sampleRotation(float time) const;
};

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string name;
    std::string text;
    float number = 0;
    int integer = 0;
};

class AnimationClip {
  public:
    std::string name;
    float length = 0;   // seconds; 0 reads as the last key or event time
    bool loop = false;  // the default for states that play it
    std::vector<AnimationChannel> channels;
    std::vector<AnimationEvent> events;  // by time

    // Length in seconds, never below a millisecond.
    float duration() const;
    void sortEvents();
};

}  // namespace qv
