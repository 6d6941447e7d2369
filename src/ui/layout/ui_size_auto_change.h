#pragma once
// Sizes its object to a graphic's rectangle plus margins, whenever that
// graphic changes.

#include "platform/canvas/graphic.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class UISizeAutoChange : public Component {
  public:
    Ref<Graphic> target;
    float top = 0, bottom = 0, left = 0, right = 0;

    void onStart() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void fit();
    int listener_ = 0;
};

}  // namespace qv::game
