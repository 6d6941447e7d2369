#pragma once
// Local placement of an object relative to its parent, with cached local and
// world matrices. Changing the local values marks this transform and its
// descendants dirty; the matrices are rebuilt on demand.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace qv {

class Object;

class Transform {
  public:
    explicit Transform(Object& owner) : owner_(&owner) {}

    const glm::vec3& localPosition() const { return position_; }
    const glm::quat& localRotation() const { return rotation_; }
    const glm::vec3& localScale() const { return scale_; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& r);
    void setLocalScale(const glm::vec3& s);
    // Euler angles in degrees, applied Z then X then Y (yaw outermost).
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

    // Moves on when the world matrix changes after it was last read; a consumer
    // caching derived data (bounds, UI vertices) reads the matrix, then the version.
    unsigned version() const { return version_; }

    Object& object() const { return *owner_; }

    void markDirty();  // this and every descendant

  private:
    friend class Object;
    Object* owner_;
    glm::vec3 position_{0};
    glm::quat rotation_{1, 0, 0, 0};
    glm::vec3 scale_{1};
    // The local matrix is rebuilt only when the local values change: a moving
    // parent costs each descendant one product, not a recomposition.
    mutable glm::mat4 local_{1};
    mutable glm::mat4 world_{1};
    mutable bool localDirty_ = true;
    mutable bool dirty_ = true;
    unsigned version_ = 1;
};

}  // namespace qv
