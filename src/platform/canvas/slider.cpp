/*
 * Keeps one number and converts it both ways: a pointer position along the track becomes a
 * fraction and then a value, and the value becomes a fraction and then anchors for the fill and
 * handle. Every change made through the setters or the pointer ends in set, which clamps, redraws
 * and notifies if asked.
 */
#include "platform/canvas/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/canvas_coordinates.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

float Slider::clampValue(float v) const {
    // The limits may come in either order; std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below. Limits in descending order work: 7.5 between 10 and
    // 0 gives -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) {
    setValue(minValue + (maxValue - minValue) * n);
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.invoke(world(), value_);
}

void Slider::onEnable() {
    Selectable::onEnable();
    // Written directly, so enabling sends no onValueChanged even when the limits moved the value.
    // Changing minValue or maxValue does not itself redraw the slider.
    value_ = clampValue(value_);
    updateVisuals();
}

void Slider::updateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
        // At n = 0.25 a reversed slider fills from 0.75 to 1 with its handle at 0.75. The anchors
        // across the axis keep their values.
        lo[a] = reversed() ? 1 - n : 0;
        hi[a] = reversed() ? 1 : n;
        fill->setAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
        lo[a] = hi[a] = reversed() ? 1 - n : n;
        handle->setAnchors(lo, hi);
    }
}

void Slider::updateFromPointer(const PointerEventData& e) {
    // The track is the parent of the handle (or of the fill).
    RectTransform* moving = handleRect ? handleRect.get() : fillRect.get();
    RectTransform* track = moving ? moving->parentRect() : nullptr;
    if (!track) track = &RectTransform::of(object());
    glm::vec2 local;
    if (!screenPointToLocalPointInRectangle(*track, e.position, local)) return;
    UiRect r = track->rect();
    int a = axis();
    if (r.size[a] <= 0) return;
    // On a track from -100 with length 200, a local position of -50 gives 0.25. A pointer past
    // either end holds the value at that end.
    float n = std::clamp((local[a] - r.min[a]) / r.size[a], 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) updateFromPointer(e);
}

void Slider::onInitializePotentialDrag(PointerEventData& e) {
    // The thumb follows the finger at once; no scroll view steals the drag.
    e.useDragThreshold = false;
}

void Slider::onDrag(PointerEventData& e) {
    if (isInteractable()) updateFromPointer(e);
}

std::unique_ptr<Component> Slider::clone() const {
    auto c = std::make_unique<Slider>();
    copySelectableFields(*c);
    c->direction = direction;
    c->minValue = minValue;
    c->maxValue = maxValue;
    c->wholeNumbers = wholeNumbers;
    c->value_ = value_;
    return c;
}

}  // namespace qv
