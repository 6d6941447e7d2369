#pragma once
// Measures the text on its object and, with both ornaments set, keeps them
// just left and right of the text (`offset` units away) whenever its layout
// changes. Owners of texts use GetSize to size or place their own pieces.

#include <memory>

#include <glm/vec2.hpp>

#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class TextGetSize : public Component {
  public:
    Ref<RectTransform> leftPoint;
    Ref<RectTransform> rightPoint;
    float offset = 0;  // canvas units between the text's edge and an ornament

    // (preferred width, the smaller of the preferred height and this
    // rectangle's height); (0, 0) without a text.
    glm::vec2 GetSize();
    void AutoPointPosition();

    void onStart() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    Ref<Text> text;
    int layoutCallback_ = 0;
};

}  // namespace qv::game
