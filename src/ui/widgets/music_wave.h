#pragma once
// The music wave of the loading screens: its child bars grow and shrink one
// after the other, like a level meter.

#include "platform/scene/component.h"

namespace qv::game {

class MusicWave : public Component {
  public:
    float minHeight = 48;    // units
    float maxHeight = 200;   // units
    float speed = 1.6f;      // cycles a second
    float phaseStep = 0.7f;  // radians between neighbouring bars

    // The height of bar i at time t (seconds).
    float heightAt(int i, double t) const;

    void onStep() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
