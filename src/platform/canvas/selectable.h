#pragma once
// Base of the widgets a finger works: whether it is interactable (itself and
// the canvas groups above), its visual state and the transition to it (a
// colour tint of its target graphic, a press scale of its object, or both),
// and selection on press.

#include "platform/base/color.h"
#include "platform/canvas/event_handlers.h"
#include "platform/canvas/graphic.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
  public:
    enum class Transition { None, ColorTint, Scale, ColorTintAndScale };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    struct Colors {
        Color normal = Color::white();
        Color highlighted = Color::white();
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color selected = Color::white();
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float fadeDuration = 0.1f;  // seconds, unscaled
    };

    Transition transition = Transition::ColorTintAndScale;
    Colors colors;
    float pressedScale = 0.94f;   // of the object's own scale while pressed
    float scaleDuration = 0.08f;  // seconds, unscaled
    // The graphic the tint applies to; the first graphic on the object if unset.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void setInteractable(bool value);
    // Interactable, enabled, and no canvas group above turns interaction off.
    bool isInteractable() const;
    bool isPressed() const { return pointerDown_ && pointerInside_; }
    State currentState() const;

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onPointerEnter(PointerEventData& e) override;
    void onPointerExit(PointerEventData& e) override;
    void onSelect(BaseEventData& e) override;
    void onDeselect(BaseEventData& e) override;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStep() override;

  protected:
    // The state changed: play the transition (instantly when asked).
    virtual void applyState(State state, bool instant);
    void refreshState(bool instant = false);
    void copySelectableFields(Selectable& to) const;

  private:
    void applyScale(float target, bool instant);

    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool selected_ = false;
    State shown_ = State::Normal;
    bool lastInteractable_ = true;
    // Press scale: the factor shown, where it animates to, and the object's
    // own scale it multiplies (taken when the press starts).
    float scaleNow_ = 1, scaleFrom_ = 1, scaleTo_ = 1, scaleElapsed_ = 0;
    glm::vec3 baseScale_{1};
};

}  // namespace qv
