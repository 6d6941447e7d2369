#pragma once
// One graphic under a screen point, as the raycasters report it.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/object_id.h"

namespace qv {

class Canvas;
class Graphic;

struct RaycastResult {
    ObjectId object;
    // Valid while the event is being handled (components are freed at the
    // frame's end only).
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;                // drawing order in its canvas: higher is in front
    glm::vec3 worldPosition{0};   // the hit on the graphic's plane
    glm::vec2 screenPosition{0};  // reference pixels

    bool valid() const { return static_cast<bool>(object); }
};

}  // namespace qv
