/*
 * Collects the content's direct children into Pages, in child order, each time onStart runs; a
 * clone copies some scroll settings and leaves Pages for its own onStart to fill.
 */
#include "ui/lists/quolm_scroll_rect.h"

namespace qv::game {

void QuolmScrollRect::onStart() {
    Pages.clear();
    if (RectTransform* c = content.get())
        for (Object* child : c->object().children()) Pages.push_back(&RectTransform::of(*child));
}

std::unique_ptr<Component> QuolmScrollRect::clone() const {
    auto c = std::make_unique<QuolmScrollRect>();
    c->content = content;
    c->viewport = viewport;
    c->horizontal = horizontal;
    c->vertical = vertical;
    c->movementType = movementType;
    return c;
}

}  // namespace qv::game
