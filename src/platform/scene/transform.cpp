#include "platform/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/scene/object.h"

namespace qv {

void Transform::setLocalPosition(const glm::vec3& p) {
    if (p == position_) return;
    position_ = p;
    markDirty();
}

void Transform::setLocalRotation(const glm::quat& r) {
    if (r == rotation_) return;
    rotation_ = r;
    markDirty();
}

void Transform::setLocalScale(const glm::vec3& s) {
    if (s == scale_) return;
    scale_ = s;
    markDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    // Inverse of yaw(Y) * pitch(X) * roll(Z).
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation_), yaw, pitch, roll);
    return glm::degrees(glm::vec3(pitch, yaw, roll));
}

void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    setLocalRotation(glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z)));
}

void Transform::markDirty() {
    // A dirty transform has only dirty descendants (reading any of them cleans
    // the chain above it), so the walk stops at the first dirty one.
    if (dirty_) return;
    dirty_ = true;
    ++version_;
    for (Object* child : owner_->children()) child->transform().markDirty();
}

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1), position_) * glm::mat4_cast(rotation_) *
                          glm::scale(glm::mat4(1), scale_);
        Object* parent = owner_->parent();
        world_ = parent ? parent->transform().localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorld()[3]);
}

glm::quat Transform::rotation() const {
    glm::quat r = rotation_;
    for (Object* p = owner_->parent(); p; p = p->parent()) r = p->transform().rotation_ * r;
    return r;
}

glm::vec3 Transform::lossyScale() const {
    const glm::mat4& m = localToWorld();
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
            glm::length(glm::vec3(m[2]))};
}

void Transform::setPosition(const glm::vec3& world) {
    Object* parent = owner_->parent();
    setLocalPosition(parent ? parent->transform().inverseTransformPoint(world) : world);
}

void Transform::setRotation(const glm::quat& world) {
    Object* parent = owner_->parent();
    setLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * world : world);
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1));
}

}  // namespace qv
