#pragma once
// An on/off widget. A tap flips it; setting it from code raises
// onValueChanged too, setting the value it already has raises nothing. In a
// toggle group, turning one on turns the others off, and the last one on
// cannot be turned off unless the group allows it.

#include "platform/canvas/selectable.h"
#include "platform/canvas/toggle_group.h"
#include "platform/canvas/ui_event.h"

namespace qv {

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
  public:
    // Shown while on (its tint's alpha fades in and out).
    Ref<Graphic> graphic;
    float graphicFadeDuration = 0.1f;  // seconds, unscaled
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void onPointerClick(PointerEventData& e) override;
    void onSubmit(BaseEventData& e) override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    std::unique_ptr<Component> clone() const override;

  private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    // Turned off by its group: no refusal.
    void setFromGroup(bool on, bool notify);
    void showGraphic(bool instant);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace qv
