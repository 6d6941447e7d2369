/*
 * Turns pointer, selection and interactability changes into one visual state and plays the
 * transition to it. The event handlers set flags and call refreshState, which derives the state
 * through currentState and hands a changed one to applyState for the tint and the scale. onStep
 * advances the scale factor and polls isInteractable, so a change in a canvas group above shows up
 * too.
 */
#include "platform/canvas/selectable.h"

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/event_system.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace qv {

void Selectable::onCreate() {
    if (!targetGraphic) targetGraphic = object().getComponent<Graphic>();
}

void Selectable::setInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) pointerDown_ = false;
    refreshState();
}

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::interactableOf(object());
}

// The order of the tests is the priority: a selected widget under the pointer shows Selected, and
// Highlighted only once deselected. isPressed needs the pointer inside, so sliding off while held
// ends Pressed and sliding back restores it.
Selectable::State Selectable::currentState() const {
    if (!isInteractable()) return State::Disabled;
    if (isPressed()) return State::Pressed;
    if (selected_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::refreshState(bool instant) {
    State s = currentState();
    if (s == shown_ && !instant) return;
    shown_ = s;
    applyState(s, instant);
}

void Selectable::applyState(State state, bool instant) {
    bool tint = transition == Transition::ColorTint || transition == Transition::ColorTintAndScale;
    bool scale = transition == Transition::Scale || transition == Transition::ColorTintAndScale;
    if (tint)
        if (Graphic* g = targetGraphic.get()) {
            Color c = state == State::Disabled      ? colors.disabled
                      : state == State::Pressed     ? colors.pressed
                      : state == State::Selected    ? colors.selected
                      : state == State::Highlighted ? colors.highlighted
                                                    : colors.normal;
            g->crossFadeTint(c, instant ? 0 : colors.fadeDuration);
        }
    if (scale) applyScale(state == State::Pressed ? pressedScale : 1.0f, instant);
}

// An object of scale 2 pressed to 0.94 is drawn at 1.88. baseScale_ is read only at factor 1,
// because mid-press the local scale already holds the factor and reading it again would compound
// to 1.7672. A new target starts from scaleNow_, so a release halfway down does not jump.
void Selectable::applyScale(float target, bool instant) {
    if (target == scaleTo_ && !instant) return;
    // The press starts from the object's scale as it is (a tween may own it).
    if (scaleNow_ == 1) baseScale_ = transform().localScale();
    scaleFrom_ = scaleNow_;
    scaleTo_ = target;
    scaleElapsed_ = 0;
    if (instant || scaleDuration <= 0) {
        scaleNow_ = target;
        scaleFrom_ = target;
        transform().setLocalScale(baseScale_ * scaleNow_);
    }
}

void Selectable::onStep() {
    bool now = isInteractable();
    if (now != lastInteractable_) {
        lastInteractable_ = now;
        // A press does not survive losing interactability: without this, a widget turned on again
        // could come back as Pressed.
        if (!now) pointerDown_ = false;
        refreshState();
    }
    if (scaleNow_ != scaleTo_) {
        scaleElapsed_ += time().unscaledDeltaTime;
        float t = scaleDuration > 0 ? scaleElapsed_ / scaleDuration : 1;
        // Halfway through a press from 1 to 0.94 the factor is 0.97. The end value is assigned
        // exactly, because the test above and the one against 1 in applyScale compare floats for
        // equality.
        scaleNow_ = t >= 1 ? scaleTo_ : scaleFrom_ + (scaleTo_ - scaleFrom_) * t;
        transform().setLocalScale(baseScale_ * scaleNow_);
    }
}

void Selectable::onEnable() {
    lastInteractable_ = isInteractable();
    refreshState(true);
}

void Selectable::onDisable() {
    pointerDown_ = pointerInside_ = selected_ = false;
    // baseScale_ is written back only while a factor is applied; at factor 1 it may be older than
    // the object's present scale.
    if (scaleNow_ != 1) {
        scaleNow_ = scaleTo_ = scaleFrom_ = 1;
        transform().setLocalScale(baseScale_);
    }
    if (Graphic* g = targetGraphic.get()) g->crossFadeTint(colors.normal, 0);
    shown_ = State::Normal;
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    world().service<EventSystem>().setSelected(&object());
    pointerDown_ = true;
    pointerInside_ = true;
    refreshState();
}

void Selectable::onPointerUp(PointerEventData&) {
    pointerDown_ = false;
    refreshState();
}

void Selectable::onPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    refreshState();
}

void Selectable::onPointerExit(PointerEventData&) {
    pointerInside_ = false;
    refreshState();
}

void Selectable::onSelect(BaseEventData&) {
    selected_ = true;
    refreshState();
}

void Selectable::onDeselect(BaseEventData&) {
    selected_ = false;
    refreshState();
}

void Selectable::copySelectableFields(Selectable& to) const {
    to.transition = transition;
    to.colors = colors;
    to.pressedScale = pressedScale;
    to.scaleDuration = scaleDuration;
    to.interactable_ = interactable_;
}

}  // namespace qv
