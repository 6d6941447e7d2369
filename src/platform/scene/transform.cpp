#include "platform/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/scene/object.h"

namespace qv {

namespace {

// parent * local, in the same order of operations as the library's product
// (so the same bits), but inlined here: a moved subtree runs it once for
// every descendant.
glm::mat4 product(const glm::mat4& a, const glm::mat4& b) {
    glm::mat4 r;
    for (int i = 0; i < 4; ++i)
        r[i] = a[0] * b[i][0] + a[1] * b[i][1] + a[2] * b[i][2] + a[3] * b[i][3];
    return r;
}

}  // namespace

void Transform::setLocalPosition(const glm::vec3& p) {
    if (p == position_) return;
    position_ = p;
    localDirty_ = true;
    markDirty();
}

void Transform::setLocalRotation(const glm::quat& r) {
    if (r == rotation_) return;
    rotation_ = r;
    localDirty_ = true;
    markDirty();
}

void Transform::setLocalScale(const glm::vec3& s) {
    if (s == scale_) return;
    scale_ = s;
    localDirty_ = true;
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
        if (localDirty_) {
            // translate * rotate * scale, written out: the rotation's columns
            // scaled, the position as the last column.
            const glm::mat4 r = glm::mat4_cast(rotation_);
            local_ = glm::mat4(r[0] * scale_.x, r[1] * scale_.y, r[2] * scale_.z,
                               glm::vec4(position_, 1));
            localDirty_ = false;
        }
        Object* parent = owner_->parent();
        world_ = parent ? product(parent->transform().localToWorld(), local_) : local_;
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
