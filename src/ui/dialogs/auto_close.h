#pragma once
// On a toast message box: closes the box 2 s of game time after its first
// frame. It lives on the box's own object, so a box closed earlier takes the
// pending close with it.

#include "platform/scene/component.h"

namespace qv::game {

class AutoClose : public Component {
  public:
    static constexpr float kSeconds = 2;

    void CloseMessageBox();

    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
