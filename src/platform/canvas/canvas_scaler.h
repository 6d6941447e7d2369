#pragma once
// How big a screen-space canvas is: with ScaleWithScreenSize the canvas keeps
// the reference resolution along the matched axis (0 width, 1 height, and the
// logarithmic mix between), so layouts authored at 1080 x 1920 fit any screen.

#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace qv {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0: match width, 1: match height
    float scaleFactor = 1;         // ConstantPixelSize: device pixels per canvas unit

    // Device pixels per canvas unit for a screen of this size.
    float scaleFor(glm::vec2 screenPixels) const;

    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv
