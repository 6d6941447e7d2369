/*
 * Finds the text on its own object at start and, when both ornaments are set, listens to its
 * layout event, so that each layout change measures the text anew and moves the ornaments.
 */
#include "ui/text_get_size.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace qv::game {

void TextGetSize::onStart() {
    text = object().getComponent<Text>();
    if (text && leftPoint && rightPoint)
        layoutCallback_ = text->onLayoutChanged.add(*this, [this] { AutoPointPosition(); });
}

void TextGetSize::onDestroy() {
    // Id 0 stands for no subscription; the text may be gone by now, hence the second check.
    if (layoutCallback_ != 0)
        if (Text* label = text.get()) label->onLayoutChanged.remove(layoutCallback_);
    layoutCallback_ = 0;
}

glm::vec2 TextGetSize::GetSize() {
    text = object().getComponent<Text>();
    Text* label = text.get();
    if (!label) return {0, 0};
    const float height = RectTransform::of(object()).rect().size.y;
    return {label->preferredWidth(), std::min(label->preferredHeight(), height)};
}

void TextGetSize::AutoPointPosition() {
    Text* label = text.get();
    if (!label || !leftPoint || !rightPoint) return;
    // A text can be wider than its rectangle, so the smaller width counts: preferred 300 in a
    // rectangle of 200 with offset 10 puts the ornaments at -110 and 110.
    const float w = std::min(GetSize().x, label->rectTransform().rect().size.x);
    leftPoint->setAnchoredPosition({-w / 2 - offset, 0});
    rightPoint->setAnchoredPosition({w / 2 + offset, 0});
}

std::unique_ptr<Component> TextGetSize::clone() const {
    auto copy = std::make_unique<TextGetSize>();
    copy->leftPoint = leftPoint;
    copy->rightPoint = rightPoint;
    copy->offset = offset;
    return copy;
}

}  // namespace qv::game
