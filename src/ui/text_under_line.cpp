/*
 * Measures the text on the parent object and writes its preferred width into this object's own
 * rectangle.
 */
#include "ui/text_under_line.h"

#include <algorithm>

#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/object.h"

namespace qv::game {

void TextUnderLine::Refresh() {
    RectTransform& rect = RectTransform::of(object());
    // Without a parent text GetSize gives 0, so the width is set to 0 rather than kept; the height
    // is written back unchanged.
    rect.setSizeDelta({GetSize().x, rect.sizeDelta().y});
}

glm::vec2 TextUnderLine::GetSize() const {
    Object* parent = object().parent();
    Text* label = parent ? parent->getComponent<Text>() : nullptr;
    if (!label) return {0, 0};
    const RectTransform* own = RectTransform::find(&object());
    // A missing rectangle counts as height 0, which also caps the returned height at 0.
    const float height = own ? own->rect().size.y : 0.0f;
    return {label->preferredWidth(), std::min(label->preferredHeight(), height)};
}

std::unique_ptr<Component> TextUnderLine::clone() const {
    return std::make_unique<TextUnderLine>();
}

}  // namespace qv::game
