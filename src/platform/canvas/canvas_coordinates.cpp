/*
 * Converts points by way of the root canvas: a screen point becomes a world-space ray, the ray is
 * cut with a rectangle's plane, and the hit is returned in local or world space. With a camera the
 * ray and the projection come from it; without one, the root's rectangle stands in for the screen.
 * The bool functions write their output only when they return true.
 */
#include "platform/canvas/canvas_coordinates.h"

#include <cmath>
#include <glm/mat4x4.hpp>

#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_screen.h"
#include "platform/scene/object.h"

namespace qv {

namespace {

// Nested canvases resolve to their root, whose camera and rectangle define the mapping. Null means
// the rectangle is under no canvas.
const Canvas* canvasOf(const RectTransform& rect) {
    Canvas* c = rect.object().getComponentInParent<Canvas>();
    return c ? c->rootCanvas() : nullptr;
}

// Intersects a world-space line with the z = 0 plane of `toWorld`'s space.
bool planeHit(const glm::mat4& toWorld, const Ray& ray, glm::vec3& local) {
    // In local space the plane is simply z = 0. With o.z = -10 and d.z = 2 the factor is 5, which
    // brings z to 0. A d.z near zero means the line runs along the plane, and dividing by it would
    // blow up.
    glm::mat4 inv = glm::inverse(toWorld);
    glm::vec3 o(inv * glm::vec4(ray.origin, 1));
    glm::vec3 d(inv * glm::vec4(ray.direction, 0));
    if (std::abs(d.z) < 1e-12f) return false;
    local = o + d * (-o.z / d.z);
    return true;
}

}  // namespace

glm::vec2 screenToCanvas(const Canvas& canvas, glm::vec2 screen) {
    // For a 1000 by 2000 rectangle with min (-500, -1000), screen point (270, 480) is a quarter of
    // the way along each axis and gives (-250, -500).
    UiRect r = RectTransform::of(canvas.rootCanvas()->object()).rect();
    return r.min + screen / UiScreen::kReference * r.size;
}

glm::vec2 canvasToScreen(const Canvas& canvas, glm::vec2 p) {
    UiRect r = RectTransform::of(canvas.rootCanvas()->object()).rect();
    // The lower bound on the size avoids dividing by zero while the canvas has no extent.
    return (p - r.min) / glm::max(r.size, glm::vec2(1e-6f)) * UiScreen::kReference;
}

Ray screenPointToRay(const Canvas& canvas, glm::vec2 screen) {
    const Canvas& root = *canvas.rootCanvas();
    if (Camera* cam = root.camera()) return cam->screenPointToRay(screen, UiScreen::kReference);
    // No camera: straight through the root canvas's plane.
    const glm::mat4& m = root.transform().localToWorld();
    glm::vec2 local = screenToCanvas(root, screen);
    // The origin is moved back 1000 units along the root's normal, so the ray starts in front of
    // the plane and still passes through the mapped point.
    Ray ray;
    ray.direction = glm::normalize(glm::vec3(m * glm::vec4(0, 0, 1, 0)));
    ray.origin = glm::vec3(m * glm::vec4(local, 0, 1)) - ray.direction * 1000.0f;
    return ray;
}

glm::vec2 worldToScreenPoint(const Canvas& canvas, const glm::vec3& world) {
    const Canvas& root = *canvas.rootCanvas();
    if (Camera* cam = root.camera())
        return glm::vec2(cam->worldToScreenPoint(world, UiScreen::kReference));
    glm::vec3 local = root.transform().inverseTransformPoint(world);
    return canvasToScreen(root, glm::vec2(local));
}

bool screenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                        glm::vec3& world) {
    const Canvas* canvas = canvasOf(rect);
    if (!canvas) return false;
    // The rectangle is resolved before its matrix is read; keep this order.
    rect.resolve();
    glm::vec3 local;
    if (!planeHit(rect.transform().localToWorld(), screenPointToRay(*canvas, screen), local))
        return false;
    world = rect.transform().transformPoint(local);
    return true;
}

bool screenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                        glm::vec2& local) {
    const Canvas* canvas = canvasOf(rect);
    if (!canvas) return false;
    rect.resolve();
    glm::vec3 p;
    if (!planeHit(rect.transform().localToWorld(), screenPointToRay(*canvas, screen), p))
        return false;
    local = glm::vec2(p);
    return true;
}

bool rectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen) {
    glm::vec2 local;
    // local has no value when the conversion fails, so the order of this test matters.
    return screenPointToLocalPointInRectangle(rect, screen, local) && rect.rect().contains(local);
}

}  // namespace qv
