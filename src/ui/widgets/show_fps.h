#pragma once
// The frame-rate meter: counts frames over f_UpdateInterval seconds of real
// time and, while the debug setting shows it, writes the rate into the UI
// root's frame-rate label and logs slow stretches.

#include "platform/scene/component.h"

namespace qv::game {

class ShowFPS : public Component {
  public:
    float f_UpdateInterval = 0.5f;  // seconds

    float Fps() const { return f_Fps; }

    void onStart() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    double f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
};

}  // namespace qv::game
