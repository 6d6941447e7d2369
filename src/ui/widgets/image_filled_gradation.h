#pragma once
// A filled image whose fill moves to a new amount in equal steps, one a frame,
// over gradationTimes frames.

#include "platform/canvas/image.h"

namespace qv::game {

class ImageFilledGradation : public Image {
  public:
    int gradationTimes = 20;  // frames; must be positive

    void ModifyFillAmountValue(float target);
    bool changing() const { return needChange; }

    void onStart() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    bool needChange = false;
    float deltaFillAmount = 0;
    int surplusTimes = 0;
};

}  // namespace qv::game
