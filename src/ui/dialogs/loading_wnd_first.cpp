/*
 * Covers the screen at start-up: it adds its style flags before the base opens the window and
 * moves in front of its siblings whenever it becomes active.
 */
#include "ui/dialogs/loading_wnd_first.h"

#include "platform/scene/object.h"

namespace qv::game {

bool LoadingWndFirst::OnOpen() {
    mWindowStyle = mWindowStyle + (WindowStyle::InRootLayer | WindowStyle::HideResources |
                                   WindowStyle::KeepOriginal);
    return WindowBase::OnOpen();
}

void LoadingWndFirst::OnActive() {
    if (Object* w = WndObject()) w->setAsLastSibling();
    WindowBase::OnActive();
}

}  // namespace qv::game
