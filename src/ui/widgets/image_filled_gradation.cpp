/*
 * Moves an image's fill to a target in equal increments, one per onStep call.
 * ModifyFillAmountValue sets the increment and the count, and onStep applies them until the count
 * runs out.
 */
#include "ui/widgets/image_filled_gradation.h"

#include <algorithm>

namespace qv::game {

void ImageFilledGradation::onStart() {
    needChange = false;
}

void ImageFilledGradation::ModifyFillAmountValue(float target) {
    int steps = std::max(1, gradationTimes);
    surplusTimes = steps;
    // Going from 0.2 to 0.8 in 4 steps adds 0.15 each time. A call made midway starts from the
    // fill reached so far.
    deltaFillAmount = (std::min(target, 1.0f) - fillAmount()) / static_cast<float>(steps);
    needChange = true;
}

void ImageFilledGradation::onStep() {
    Image::onStep();
    if (!needChange) return;
    setFillAmount(fillAmount() + deltaFillAmount);
    if (--surplusTimes <= 0) needChange = false;
}

std::unique_ptr<Component> ImageFilledGradation::clone() const {
    auto c = std::make_unique<ImageFilledGradation>();
    c->color = color;
    c->raycastTarget = raycastTarget;
    c->sprite = sprite;
    c->spriteName = spriteName;
    c->type = type;
    c->fillMethod = fillMethod;
    c->fillOrigin = fillOrigin;
    c->fillClockwise = fillClockwise;
    c->setFillAmount(fillAmount());
    c->gradationTimes = gradationTimes;
    return c;
}

}  // namespace qv::game
