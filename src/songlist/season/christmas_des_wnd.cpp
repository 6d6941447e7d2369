/*
 * Adds the backdrop style to the description window and wires its close button, the one control it
 * handles.
 */
#include "songlist/season/christmas_des_wnd.h"

#include "ui/dialogs/dialog_support.h"

namespace qv::game {

bool ChristmasDesWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background;
    dialog::onClick(Control("closeBtn"), [this](Object*) {
        dialog::playClick();
        Close();
    });
    return WindowBase::OnOpen();
}

}  // namespace qv::game
