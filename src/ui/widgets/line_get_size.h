#pragma once
// Keeps a line (an underline or a divider) as wide as its text, at most as
// wide as the text's box.

#include <glm/vec2.hpp>

#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class LineGetSize : public Component {
  public:
    Ref<RectTransform> LinePoint;

    // The text's preferred size, the height capped at the box's height.
    glm::vec2 GetSize() const;
    void AutoPointPosition();

    void onStart() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    Ref<Text> text;
    int listener_ = 0;
};

}  // namespace qv::game
