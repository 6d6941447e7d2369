/*
 * Registers the mask in its object's UiNodes entry on creation and releases that entry on
 * destruction.
 */
#include "platform/canvas/rect_mask.h"

#include "platform/canvas/ui_nodes.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

void RectMask::onCreate() {
    UiNodes::of(world()).at(object()).mask = this;
}

void RectMask::onDestroy() {
    auto& nodes = UiNodes::of(world());
    // A slot that already holds another mask is left alone.
    if (UiNode* node = nodes.find(&object()); node && node->mask == this) {
        node->mask = nullptr;
        nodes.release(object());
    }
}

std::unique_ptr<Component> RectMask::clone() const {
    auto c = std::make_unique<RectMask>();
    c->padding = padding;
    return c;
}

}  // namespace qv
