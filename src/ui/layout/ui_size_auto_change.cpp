/*
 * Resizes its own rectangle to the target graphic's size plus margins, once at start and again on
 * each onVerticesDirty event of the target.
 */
#include "ui/layout/ui_size_auto_change.h"

#include "platform/canvas/rect_transform.h"
#include "platform/scene/object.h"

namespace qv::game {

void UISizeAutoChange::onStart() {
    if (Graphic* g = target.get()) listener_ = g->onVerticesDirty.add(*this, [this] { fit(); });
    fit();
}

// Does nothing without a target or an own rectangle. A target 100 wide with left 10 and right 20
// gives a width of 130.
void UISizeAutoChange::fit() {
    Graphic* g = target.get();
    RectTransform* own = RectTransform::find(&object());
    if (!g || !own) return;
    glm::vec2 size = g->rectTransform().rect().size;
    own->setSizeWithCurrentAnchors(Axis::Horizontal, size.x + left + right);
    own->setSizeWithCurrentAnchors(Axis::Vertical, size.y + bottom + top);
}

void UISizeAutoChange::onDestroy() {
    if (Graphic* g = target.get()) g->onVerticesDirty.remove(listener_);
}

std::unique_ptr<Component> UISizeAutoChange::clone() const {
    auto c = std::make_unique<UISizeAutoChange>();
    c->target = target;
    c->top = top;
    c->bottom = bottom;
    c->left = left;
    c->right = right;
    return c;
}

}  // namespace qv::game
