/*
 * Starts a single timer when the component starts and, once it runs out, closes the message box if
 * one still exists.
 */
#include "ui/dialogs/auto_close.h"

#include "platform/scene/timers.h"
#include "platform/scene/world.h"
#include "ui/dialogs/message_box_wnd.h"

namespace qv::game {

void AutoClose::onStart() {
    world().service<Timers>().after(*this, kSeconds, [this] { CloseMessageBox(); });
}

void AutoClose::CloseMessageBox() {
    if (Window<MessageBoxWnd>::Exist()) Window<MessageBoxWnd>::Instance()->Close();
}

std::unique_ptr<Component> AutoClose::clone() const {
    return std::make_unique<AutoClose>();
}

}  // namespace qv::game
