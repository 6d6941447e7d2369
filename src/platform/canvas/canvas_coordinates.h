#pragma once
// Conversions between screen points (reference pixels, 1080 x 1920, origin
// bottom-left, as touches arrive) and canvas or rectangle space. A canvas
// with a camera goes through the camera (so perspective UI cameras and
// world-space canvases work); one without maps the screen straight onto the
// root canvas's rectangle.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/camera.h"

namespace qv {

class Canvas;
class RectTransform;

// The line through a screen point, in world space.
Ray screenPointToRay(const Canvas& canvas, glm::vec2 screen);
// A world point to the screen.
glm::vec2 worldToScreenPoint(const Canvas& canvas, const glm::vec3& world);

// Root canvas space (the canvas's rectangle, origin at its centre) and back.
glm::vec2 screenToCanvas(const Canvas& canvas, glm::vec2 screen);
glm::vec2 canvasToScreen(const Canvas& canvas, glm::vec2 canvasPoint);

// Where a screen point falls on the rectangle's plane, in its local space;
// false when the plane is seen edge-on or the rectangle has no canvas.
bool screenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                        glm::vec2& local);
bool screenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                        glm::vec3& world);
bool rectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen);

}  // namespace qv
