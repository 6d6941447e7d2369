#pragma once
// Finds the graphics of its canvas under a screen point: those with
// raycastTarget, not under a canvas group that lets touches through, inside
// every mask above them and on a layer the canvas's camera draws. Nested
// canvases without a raycaster of their own are searched too.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/canvas/raycast_result.h"
#include "platform/scene/component.h"

namespace qv {

class GraphicRaycaster : public Component {
  public:
    // Appends the hits, in no particular order (the event system sorts).
    void raycast(glm::vec2 screen, std::vector<RaycastResult>& out) const;

    void onEnable() override;
    void onDisable() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv
