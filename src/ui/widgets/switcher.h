#pragma once
// An on/off look: shows one of two objects by its state.

#include "platform/scene/component.h"
#include "platform/scene/object_id.h"

namespace qv::game {

class Switcher : public Component {
  public:
    ObjectId turnOn;
    ObjectId turnOff;

    bool IsOn() const { return _IsOn; }
    void SetIsOn(bool on);

    void onStart() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void apply();

    bool _IsOn = true;
};

}  // namespace qv::game
