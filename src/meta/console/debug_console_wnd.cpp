/*
 * Wires three buttons to a command list taken at opening, and runs the typed text through the same
 * helpers as DebugConsoleWnd2.
 */
#include "meta/console/debug_console_wnd.h"

#include "meta/console/debug_console_commands.h"
#include "meta/console/debug_console_wnd2.h"
#include "meta/settings/ui_quolm.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/ui_root.h"

namespace qv::game {

bool DebugConsoleWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::IgnoreBlur;
    mCommands = OlderConsoleCommands();
    dialog::onClick(Control("Button"), [this](Object*) { ConsoleClick(); });
    dialog::onClick(Control("Button1"), [this](Object*) { Hide(); });
    dialog::onClick(Control("ButtonL"), [](Object*) {
        UIRoot* root = UIRoot::Instance();
        if (UIItem* quolm = root ? root->Quolm() : nullptr) quolm->SetActive(quolm->NeedShow());
    });
    return WindowBase::OnOpen();
}

void DebugConsoleWnd::ConsoleClick() {
    dialog::playClick();
    // The outcome may close the window; this reference keeps it, and the mCommands that the run
    // reads in place, alive until the call returns.
    const auto self = shared_from_this();
    ApplyConsoleOutcome(*this, RunConsoleText(mCommands, TakeTypedText(*this)));
}

}  // namespace qv::game
