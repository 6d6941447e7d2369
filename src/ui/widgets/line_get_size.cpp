/*
 * onStart finds the text on the same object, subscribes to its layout changes and sizes the line
 * once; each later change sizes it again until onDestroy unsubscribes.
 */
#include "ui/widgets/line_get_size.h"

#include <algorithm>

namespace qv::game {

void LineGetSize::onStart() {
    text = object().getComponent<Text>();
    if (Text* t = text.get(); t && LinePoint)
        listener_ = t->onLayoutChanged.add(*this, [this] { AutoPointPosition(); });
    AutoPointPosition();
}

glm::vec2 LineGetSize::GetSize() const {
    Text* t = text.get();
    if (!t) return {0, 0};
    float boxHeight = t->rectTransform().sizeDelta().y;
    return {t->preferredWidth(), std::min(t->preferredHeight(), boxHeight)};
}

void LineGetSize::AutoPointPosition() {
    Text* t = text.get();
    RectTransform* line = LinePoint.get();
    if (!t || !line) return;
    // The narrower of text and box wins: a preferred width of 300 in a box 200 wide gives a line
    // of 200. The line keeps its own height.
    float width = std::min(GetSize().x, t->rectTransform().sizeDelta().x);
    line->setSizeDelta({width, line->sizeDelta().y});
}

void LineGetSize::onDestroy() {
    if (Text* t = text.get()) t->onLayoutChanged.remove(listener_);
}

std::unique_ptr<Component> LineGetSize::clone() const {
    auto c = std::make_unique<LineGetSize>();
    c->LinePoint = LinePoint;
    return c;
}

}  // namespace qv::game
