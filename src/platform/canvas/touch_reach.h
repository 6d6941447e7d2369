#pragma once
// Where a finger would touch a UI element, and whether it would reach it: the
// screen point at the centre of the element's rectangle, and what a touch
// there hits. A window above that takes the touch covers the element.

#include <glm/vec2.hpp>

namespace qv {

class Object;
class World;

struct TouchReach {
    bool onCanvas = false;  // false: no rectangle under a canvas, nothing else is set
    glm::vec2 at{0};        // the rectangle's centre, reference screen pixels
    Object* hit = nullptr;  // what a touch there reaches; none: nothing takes it
    bool reaches = false;   // hit is the element or inside it
};

TouchReach touchReach(World& world, Object& element);

}  // namespace qv
