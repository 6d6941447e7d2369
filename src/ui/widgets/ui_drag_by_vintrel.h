#pragma once
// Drags an object with the finger; with m_isPrecision the object keeps its
// offset from the finger instead of jumping under it.

#include <glm/vec3.hpp>

#include "platform/canvas/event_handlers.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class UIDragByVintrel : public Component, public DragHandler {
  public:
    bool m_isPrecision = false;

    void onStart() override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    std::unique_ptr<Component> clone() const override;

  private:
    void follow(const PointerEventData& e);

    glm::vec3 m_offset{0};
    Ref<RectTransform> m_rt;
};

}  // namespace qv::game
