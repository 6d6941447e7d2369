#pragma once
// Clips everything below it, 3D models drawn by the canvas included, to its
// rectangle (shrunk by padding), for drawing and for touches alike. Nested
// masks intersect. The clip is an axis-aligned scissor in canvas space.

#include <glm/vec4.hpp>

#include "platform/scene/component.h"

namespace qv {

class RectMask : public Component {
  public:
    glm::vec4 padding{0};  // left, bottom, right, top, canvas units inwards

    void onCreate() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv
