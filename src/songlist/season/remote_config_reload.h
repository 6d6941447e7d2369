#pragma once
// Fetches the remote configuration again when its object starts (the hidden
// console's reload), then removes itself. Opened before the home screen
// builds, it lets a remotely set festival end date take effect in this run.

#include "platform/scene/component.h"

namespace qv::game {

class RemoteConfigReload : public Component {
  public:
    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
