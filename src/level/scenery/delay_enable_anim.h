#pragma once
// Holds a target object back and shows it `delay` seconds after this
// object's first frame.

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/object_id.h"

namespace qv::game {

class DelayEnableAnim : public Component {
  public:
    float delay = 0;  // seconds
    ObjectId target{};

    void onCreate() override;
    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

// Turns its own object off 0.1 s after its first frame.
class effectDisable : public Component {
  public:
    void onStart() override;
    std::unique_ptr<Component> clone() const override { return std::make_unique<effectDisable>(); }
};

}  // namespace qv::game
