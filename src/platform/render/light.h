#pragma once
// The scene's directional light. It shines along its object's forward axis;
// the renderer uses the most recently enabled light of the world.

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace qv {

class Light : public Component {
  public:
    Color color = Color(1, 0.97f, 0.92f, 1);
    float intensity = 1;
    // Added to the environment's ambient light while this light is on.
    Color ambient = Color(0, 0, 0, 1);

    void onEnable() override;
    void onDisable() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv
