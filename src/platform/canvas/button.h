#pragma once
// A pressable widget: a tap (press and release on it, without a drag) runs the
// onClick callbacks while it is interactable; Enter on the selected button
// does the same.

#include "platform/canvas/selectable.h"
#include "platform/canvas/ui_event.h"
#include "platform/scene/persistent_call.h"

namespace qv {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
  public:
    UiEvent<> onClick;
    // Clicks wired in the template; they run after the onClick callbacks.
    std::vector<PersistentCall> clickCalls;

    void onPointerClick(PointerEventData& e) override;
    void onSubmit(BaseEventData& e) override;
    std::unique_ptr<Component> clone() const override;

  private:
    void press();
};

}  // namespace qv
