/*
 * Turns a screen size into device pixels per canvas unit, falling back to 1 when a size or factor
 * is not positive.
 */
#include "platform/canvas/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace qv {

float CanvasScaler::scaleFor(glm::vec2 screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Mixing logarithms weighs doubling and halving equally: a 2160 x 960 screen against 1080 x
    // 1920 gives 1 and -1, so a match of 0.5 yields 2^0 = 1.
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * m);
}

std::unique_ptr<Component> CanvasScaler::clone() const {
    auto c = std::make_unique<CanvasScaler>();
    c->scaleMode = scaleMode;
    c->referenceResolution = referenceResolution;
    c->matchWidthOrHeight = matchWidthOrHeight;
    c->scaleFactor = scaleFactor;
    return c;
}

}  // namespace qv
