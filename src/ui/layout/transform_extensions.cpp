/*
 * Reads and writes parts of a transform, converts between quaternions and degrees, and starts
 * short moves along one axis. Single-axis setters read the whole vector, replace one component and
 * write it back. Functions without a Space argument are fixed to one space: plain positions and
 * GetRotation use the world, scales and TranslateX the local values.
 */
#include "ui/layout/transform_extensions.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/anim/tweens.h"
#include "platform/scene/world.h"

namespace qv::game::TransformExtensions {
namespace {

// Degrees, applied Z then X then Y (the transform's own convention).
glm::vec3 eulerOf(const glm::quat& q) {
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), yaw, pitch, roll);
    return glm::degrees(glm::vec3(pitch, yaw, roll));
}

glm::quat quatOf(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

// One axis (0 x, 1 y, 2 z) of the world position, local position or local
// scale replaced, the others kept.
void setWorldAxis(Transform& tf, int axis, float value) {
    glm::vec3 p = tf.position();
    p[axis] = value;
    tf.setPosition(p);
}
void setLocalAxis(Transform& tf, int axis, float value) {
    glm::vec3 p = tf.localPosition();
    p[axis] = value;
    tf.setLocalPosition(p);
}
void setScaleAxis(Transform& tf, int axis, float value) {
    glm::vec3 s = tf.localScale();
    s[axis] = value;
    tf.setLocalScale(s);
}

void setRotationIn(Transform& tf, const glm::quat& q, Space space) {
    if (space == Space::Self)
        tf.setLocalRotation(q);
    else
        tf.setRotation(q);
}

}  // namespace

glm::vec3 GetPosition(const Transform& tf) {
    return tf.position();
}
float GetPosX(const Transform& tf) {
    return tf.position().x;
}
float GetPosY(const Transform& tf) {
    return tf.position().y;
}
float GetLocalPosX(const Transform& tf) {
    return tf.localPosition().x;
}
float GetLocalPosY(const Transform& tf) {
    return tf.localPosition().y;
}

void SetPosition(Transform& tf, glm::vec3 pos, Space space) {
    if (space == Space::Self)
        tf.setLocalPosition(pos);
    else
        tf.setPosition(pos);
}
void SetPosition(Transform& tf, float x, float y, float z) {
    tf.setPosition({x, y, z});
}
void SetX(Transform& tf, float x) {
    setWorldAxis(tf, 0, x);
}
void SetY(Transform& tf, float y) {
    setWorldAxis(tf, 1, y);
}
void SetLocalPosition(Transform& tf, float x, float y, float z) {
    tf.setLocalPosition({x, y, z});
}
void SetLocalX(Transform& tf, float x) {
    setLocalAxis(tf, 0, x);
}
void SetLocalY(Transform& tf, float y) {
    setLocalAxis(tf, 1, y);
}
void SetLocalZ(Transform& tf, float z) {
    setLocalAxis(tf, 2, z);
}

glm::vec3 GetScale(const Transform& tf) {
    return tf.localScale();
}
float GetScaleX(const Transform& tf) {
    return tf.localScale().x;
}
float GetScaleY(const Transform& tf) {
    return tf.localScale().y;
}
void SetScale(Transform& tf, float scale) {
    tf.setLocalScale(glm::vec3(scale));
}
void SetScale(Transform& tf, float x, float y, float z) {
    tf.setLocalScale({x, y, z});
}
// Resets z to 1, unlike SetScaleX and SetScaleY, which keep it.
void SetScale(Transform& tf, float x, float y) {
    tf.setLocalScale({x, y, 1});
}
void SetScaleX(Transform& tf, float x) {
    setScaleAxis(tf, 0, x);
}
void SetScaleY(Transform& tf, float y) {
    setScaleAxis(tf, 1, y);
}

// These are world angles; to write them back, pass Space::World to SetRotation.
glm::vec3 GetRotation(const Transform& tf) {
    return eulerOf(tf.rotation());
}
void SetRotation(Transform& tf, glm::vec3 rot, Space space) {
    setRotationIn(tf, quatOf(rot), space);
}
// After SetRotation2D with 270 this gives -90, and 180 comes back as -180. Compare angles with
// that in mind.
float GetRotation2D(const Transform& tf, Space space) {
    glm::quat q = space == Space::Self ? tf.localRotation() : tf.rotation();
    float z = eulerOf(q).z;
    // The angle read back lies in (-180, 180]; a whole turn count is dropped.
    while (z >= 180) z -= 360;
    while (z < -180) z += 360;
    return z;
}
// Replaces the whole rotation, so any tilt about x or y is lost.
void SetRotation2D(Transform& tf, float rot, Space space) {
    setRotationIn(tf, glm::angleAxis(glm::radians(rot), glm::vec3(0, 0, 1)), space);
}
// Moves along the parent's x axis, whatever the object's own rotation.
void TranslateX(Transform& tf, float deltaX) {
    setLocalAxis(tf, 0, tf.localPosition().x + deltaX);
}

namespace {

// Tweens one local axis of the object; the tween dies with the object.
TweenHandle moveAxis(Object& object, int axis, float dest) {
    World& world = object.world();
    // The closures keep the id, not the object, and look it up at each call. Once the object is
    // gone, the getter gives 0 and the setter does nothing.
    ObjectId id = object.id();
    auto get = [&world, id, axis] {
        Object* o = world.get(id);
        return o ? o->transform().localPosition()[axis] : 0.0f;
    };
    auto set = [&world, id, axis](float v) {
        if (Object* o = world.get(id)) {
            // Reads the current position anew, so that MoveToX and MoveToY can run together
            // without undoing each other's axis.
            glm::vec3 p = o->transform().localPosition();
            p[axis] = v;
            o->transform().setLocalPosition(p);
        }
    };
    return world.service<Tweens>().to(get, set, dest, kMoveSeconds).setTarget(object);
}

}  // namespace

TweenHandle MoveToX(Object& object, float destX) {
    return moveAxis(object, 0, destX);
}
TweenHandle MoveToY(Object& object, float destY) {
    return moveAxis(object, 1, destY);
}

}  // namespace qv::game::TransformExtensions
