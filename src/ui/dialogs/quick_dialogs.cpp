/*
 * Forwards short calls to the shared window instances, choosing for each the overload that treats
 * its text the right way.
 */
#include "ui/dialogs/quick_dialogs.h"

#include "ui/dialogs/message_box_wnd.h"
#include "ui/dialogs/tips_wnd.h"
#include "ui/open_window.h"

namespace qv::game::GlobalFunc {

void SetTips(const std::string& str) {
    TipsWnd::Instance()->SetText(str);
}

void HideTips() {
    // Without an existing tip window there is nothing to hide, and Instance is not asked for one.
    if (Window<TipsWnd>::Exist()) TipsWnd::Instance()->Hide();
}

void ShowChooseBoxWithBlur(const std::string& title, const std::string& msg,
                           const std::string& okStr, const std::string& cancelStr,
                           std::function<void(Object*)> okEvent,
                           std::function<void(Object*)> cancelEvent, bool /*isInGame*/,
                           bool needShowIcon) {
    // The lambda refers to this function's parameters and moves the callbacks out, so it has to
    // run before the return and only once.
    PreloadWnd([&] {
        MessageBoxWnd::Instance()->Show(title, msg, MessageBoxWnd::Style::OK_CANCLE, okStr,
                                        cancelStr, std::move(okEvent), std::move(cancelEvent),
                                        needShowIcon);
    });
}

void ShowDebugBox(const std::string& msg) {
    // The string as third argument selects the overload that shows msg as given instead of looking
    // it up as a key.
    MessageBoxWnd::Instance()->Show(msg, MessageBoxWnd::Style::OK, std::string());
}

void ShowToastBox(const std::string& msg) {
    ShowDebugBox(msg);
}

}  // namespace qv::game::GlobalFunc
