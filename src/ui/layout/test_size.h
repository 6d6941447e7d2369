#pragma once
// A layout probe: LogHeight logs its rectangle's height. The debug keys of
// the host call it for the W key.

#include "platform/canvas/rect_transform.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class TestSize : public Component {
  public:
    static constexpr char kKey = 'w';

    void LogHeight() const;

    void onCreate() override;
    std::unique_ptr<Component> clone() const override;

  private:
    Ref<RectTransform> refRect;
};

}  // namespace qv::game
