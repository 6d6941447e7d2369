/*
 * Finds the screen point at an element's centre and asks the event system what a touch there would
 * hit.
 */
#include "platform/canvas/touch_reach.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_coordinates.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

TouchReach touchReach(World& world, Object& element) {
    TouchReach reach;
    auto* rect = element.getComponent<RectTransform>();
    Canvas* canvas = element.getComponentInParent<Canvas>();
    if (!rect || !canvas) return reach;
    reach.onCanvas = true;
    // Opposite corners, so their midpoint is the centre even when the rectangle is rotated.
    const auto corners = rect->worldCorners();
    reach.at = worldToScreenPoint(*canvas->rootCanvas(), (corners[0] + corners[2]) * 0.5f);
    reach.hit = world.service<EventSystem>().hitObject(reach.at);
    // A hit on a descendant counts too, such as a label inside a button; a hit on a parent does
    // not.
    reach.reaches = reach.hit && (reach.hit == &element || reach.hit->isDescendantOf(element));
    return reach;
}

}  // namespace qv
