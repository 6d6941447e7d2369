#pragma once
// Puts a particle system on a named sorting layer of the UI.

#include "platform/scene/component.h"
#include "ui/window_style.h"

namespace qv::game {

class ParticleSystemDepth : public Component {
  public:
    ESortingLayer layer = ESortingLayer::Default;
    int sortingOrder = 0;

    void onEnable() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
