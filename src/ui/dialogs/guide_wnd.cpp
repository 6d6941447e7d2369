/*
 * Wires the button to close the window; the window opens even when the button is not found.
 */
#include "ui/dialogs/guide_wnd.h"

#include "ui/event_trigger_listener.h"

namespace qv::game {

bool GuideWnd::OnOpen() {
    if (Object* ok = Control("BtnOk")) {
        btnOk = ok->id();
        EventTriggerListener::Get(*ok).onPointerClick = [this](PointerEventData&) { Close(); };
    }
    return true;
}

}  // namespace qv::game
