/*
 * Applies a stored local position and scale once at start, if the component's own flag is set.
 */
#include "ui/layout/ipad_scaler.h"

#include "platform/scene/object.h"

namespace qv::game {

void ipadScaler::onStart() {
    if (!ispad) return;
    transform().setLocalPosition(padPos);
    transform().setLocalScale(padScale);
}

// Each field must be copied here, or a clone starts with its default.
std::unique_ptr<Component> ipadScaler::clone() const {
    auto c = std::make_unique<ipadScaler>();
    c->ispad = ispad;
    c->padPos = padPos;
    c->padScale = padScale;
    return c;
}

}  // namespace qv::game
