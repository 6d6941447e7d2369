/*
 * Turns a camera's placement and lens settings into matrices, and converts between world points
 * and target pixels in both directions. The conversions share viewMatrix() and aspect(), so a
 * change to the axis convention or the viewport handling has to fit both of them. Enabling and
 * disabling the component adds it to the world's Renderer and removes it again.
 */
#include "platform/render/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

glm::mat4 Camera::viewMatrix() const {
    // The world has x right, y up and z forward; view space looks down -z.
    glm::mat4 placement = glm::translate(glm::mat4(1), transform().position()) *
                          glm::mat4_cast(transform().rotation());
    // A point 5 units ahead has z = 5 after the inverse and -5 after the flip. The object's scale
    // is not part of the placement.
    glm::mat4 flipZ = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
    return flipZ * glm::inverse(placement);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(aspect > 0)) aspect = 1;
    if (orthographic) {
        float h = orthographicSize;
        float w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

// The left half of a 1920 x 1080 target gives 960 / 1080, about 0.89. A height of zero gives 1,
// which avoids the division.
float Camera::aspect(glm::vec2 targetSize) const {
    float w = viewport.z * targetSize.x;
    float h = viewport.w * targetSize.y;
    return h > 0 ? w / h : 1;
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world, glm::vec2 targetSize) const {
    glm::vec4 viewPos = viewMatrix() * glm::vec4(world, 1);
    glm::vec4 clip = projectionMatrix(aspect(targetSize)) * viewPos;
    // In perspective, w is the distance ahead, which is zero for a point level with the camera.
    // Behind it w is negative, so x and y come out mirrored; the returned z is negative there and
    // tells such points apart.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    glm::vec2 ndc(clip.x / w, clip.y / w);
    glm::vec2 origin(viewport.x * targetSize.x, viewport.y * targetSize.y);
    glm::vec2 size(viewport.z * targetSize.x, viewport.w * targetSize.y);
    glm::vec2 screen = origin + (ndc * 0.5f + 0.5f) * size;
    return {screen, -viewPos.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen, glm::vec2 targetSize) const {
    glm::vec2 origin(viewport.x * targetSize.x, viewport.y * targetSize.y);
    glm::vec2 size(viewport.z * targetSize.x, viewport.w * targetSize.y);
    glm::vec2 ndc = (glm::vec2(screen) - origin) / glm::max(size, glm::vec2(1e-6f)) * 2.0f - 1.0f;
    float a = aspect(targetSize);
    float distance = screen.z;
    glm::vec3 viewPos;
    if (orthographic) {
        viewPos = {ndc.x * orthographicSize * a, ndc.y * orthographicSize, -distance};
    } else {
        // Half the view height at distance 1. With 60 degrees it is about 0.577, so the top edge
        // at distance 10 lies 5.77 units above the centre.
        float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        viewPos = {ndc.x * distance * t * a, ndc.y * distance * t, -distance};
    }
    return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(viewPos, 1));
}

Ray Camera::screenPointToRay(const glm::vec2& screen, glm::vec2 targetSize) const {
    // The ray starts on the near plane and runs through the same pixel one unit deeper. The two
    // points differ in depth, so the direction has a length to normalize, and the method fits both
    // projections.
    glm::vec3 nearPoint = screenToWorldPoint({screen, nearClip}, targetSize);
    glm::vec3 farPoint = screenToWorldPoint({screen, nearClip + 1}, targetSize);
    Ray ray;
    ray.origin = nearPoint;
    ray.direction = glm::normalize(farPoint - nearPoint);
    return ray;
}

void Camera::onEnable() {
    world().service<Renderer>().addCamera(*this);
}

void Camera::onDisable() {
    // Unlike onEnable(), this accepts a world that has no Renderer.
    if (auto* renderer = world().findService<Renderer>()) renderer->removeCamera(*this);
}

std::unique_ptr<Component> Camera::clone() const {
    // Fields are copied by hand, so a new one has to be added here too. The copy shares the target
    // texture and also keeps the isMain mark.
    auto copy = std::make_unique<Camera>();
    copy->orthographic = orthographic;
    copy->fieldOfView = fieldOfView;
    copy->orthographicSize = orthographicSize;
    copy->nearClip = nearClip;
    copy->farClip = farClip;
    copy->depth = depth;
    copy->cullingMask = cullingMask;
    copy->clear = clear;
    copy->background = background;
    copy->viewport = viewport;
    copy->fog = fog;
    copy->targetTexture = targetTexture;
    copy->isMain = isMain;
    return copy;
}

}  // namespace qv
