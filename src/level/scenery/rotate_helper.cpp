/*
 * Each step turns the object from its current rotation until the chosen axis points against the
 * camera's forward direction; without a main camera the rotation stays as it is.
 */
#include "level/scenery/rotate_helper.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {

void RotateHelper::onStep() {
    const Camera* camera = world().service<Renderer>().mainCamera();
    if (!camera) return;
    const glm::vec3 facing = -camera->transform().forward();
    Transform& t = transform();
    const glm::vec3 axis = object().name() == "Plane" ? t.forward() : t.up();
    // The shortest turn that brings the axis onto the facing.
    const glm::quat turn = glm::rotation(glm::normalize(axis), glm::normalize(facing));
    // Both axes are in world space, so the turn multiplies from the left; the other order would
    // apply it in the object's own frame.
    t.setRotation(turn * t.rotation());
}

}  // namespace qv::game
