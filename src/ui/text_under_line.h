#pragma once
// Keeps an underline as wide as the text of its parent object: its width is
// set when it is enabled and on Refresh().

#include <memory>

#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace qv::game {

class TextUnderLine : public Component {
  public:
    void Refresh();
    // (preferred width of the parent's text, the smaller of its preferred
    // height and this rectangle's height); (0, 0) when the parent has no text.
    glm::vec2 GetSize() const;

    void onEnable() override { Refresh(); }
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
