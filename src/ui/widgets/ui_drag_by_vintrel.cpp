/*
 * Each drag event projects the pointer into the object's rectangle and moves the object to that
 * point plus m_offset, which onBeginDrag fixes for the whole drag.
 */
#include "ui/widgets/ui_drag_by_vintrel.h"

#include "platform/canvas/canvas_coordinates.h"

namespace qv::game {

void UIDragByVintrel::onStart() {
    m_rt = RectTransform::find(&object());
}

void UIDragByVintrel::onBeginDrag(PointerEventData& e) {
    m_offset = glm::vec3(0);
    glm::vec3 world;
    // With the object at x 10 and the finger at 7 the offset is 3, so a finger at 12 puts the
    // object at 15.
    if (m_isPrecision && m_rt && screenPointToWorldPointInRectangle(*m_rt, e.position, world))
        m_offset = transform().position() - world;
    follow(e);
}

void UIDragByVintrel::onDrag(PointerEventData& e) {
    follow(e);
}

void UIDragByVintrel::onEndDrag(PointerEventData& e) {
    follow(e);
}

void UIDragByVintrel::follow(const PointerEventData& e) {
    glm::vec3 world;
    if (m_rt && screenPointToWorldPointInRectangle(*m_rt, e.position, world))
        transform().setPosition(world + m_offset);
}

std::unique_ptr<Component> UIDragByVintrel::clone() const {
    auto c = std::make_unique<UIDragByVintrel>();
    c->m_isPrecision = m_isPrecision;
    return c;
}

}  // namespace qv::game
