/*
 * Offsets the camera and an optional follow object by a vector scaled with a sine of the time
 * left. onEnable and SetFollowTransform record the rest positions, Shake() sets the timer and the
 * vector, and onLateStep applies the offset until the timer runs out.
 */
#include "level/scenery/camera_shake.h"

#include <cmath>

#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

// A uniform point inside the unit sphere.
glm::vec3 insideUnitSphere(Random& random) {
    // Draws points in the enclosing cube until one falls inside the sphere, about every second
    // try. The braces fix the order of the three draws.
    for (;;) {
        glm::vec3 p{random.float01() * 2 - 1, random.float01() * 2 - 1, random.float01() * 2 - 1};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

}  // namespace

Object& CameraShake::camera() const {
    Object* cam = world().get(camTransform);
    return cam ? *cam : object();
}

void CameraShake::onCreate() {
    if (!world().get(camTransform)) camTransform = objectId();
    // Replaces the field's default of 1, so Shake() uses shakeVector3 as it is set.
    ShakeType = kTuningShakeType;
}

void CameraShake::onEnable() {
    originalPos = camera().transform().localPosition();
}

// Call this while the object is at rest: its present local position is the one it returns to.
void CameraShake::SetFollowTransform(Object& tf) {
    followTransform = tf.id();
    originalFollowPos = tf.transform().localPosition();
}

void CameraShake::Shake() {
    shake = shakeTimeValue;
    originalPos.z = camera().transform().localPosition().z;
    // Types 0 to 3 overwrite shakeVector3, so a vector set by the caller survives only with
    // another type.
    switch (ShakeType) {
        case 0:
            shakeVector3 = insideUnitSphere(random_) * shakeAmount;
            break;
        case 1:
            shakeVector3 = glm::vec3(0, 1, 0) * shakeAmount;
            break;
        case 2:
            shakeVector3 = glm::vec3(-1, 0, 0) * shakeAmount;
            break;
        case 3:
            shakeVector3 = glm::vec3(0, 0, 1) * shakeAmount;
            break;
        default:
            break;  // the caller's vector, unscaled
    }
}

void CameraShake::onLateStep() {
    Object* follow = world().get(followTransform);
    if (shake > 0) {
        // With the defaults the sine starts at sin(15 * 0.1) = 0.997, is 0.68 at half time and
        // falls to 0, so the bump begins near full strength and fades.
        const glm::vec3 o = std::sin(decreaseFactor * shake) * shakeVector3;
        Transform& cam = camera().transform();
        cam.setLocalPosition(glm::vec3(originalPos.x, originalPos.y, cam.localPosition().z) + o);
        if (follow) follow->transform().setLocalPosition(originalFollowPos + o);
        shake -= time().deltaTime;
    } else {
        shake = 0;
        // Written on every idle frame too, so any other move of this object lasts only until the
        // next late step.
        if (follow) follow->transform().setLocalPosition(originalFollowPos);
    }
}

std::unique_ptr<Component> CameraShake::clone() const {
    auto copy = std::make_unique<CameraShake>();
    copy->followTransform = followTransform;
    copy->shakeTimeValue = shakeTimeValue;
    copy->shakeAmount = shakeAmount;
    copy->decreaseFactor = decreaseFactor;
    copy->ShakeType = ShakeType;
    copy->shakeVector3 = shakeVector3;
    return copy;
}

}  // namespace qv::game
