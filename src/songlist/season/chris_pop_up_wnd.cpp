/*
 * Puts a pop-up above the other layers with two ways out: a plain close, or a receive button that
 * swaps it for the gift window and reports the click.
 */
#include "songlist/season/chris_pop_up_wnd.h"

#include "platform/canvas/canvas.h"
#include "services/analytic_helper.h"
#include "songlist/season/xmas_gift_wnd.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/open_window.h"

namespace qv::game {

bool ChrisPopUpWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::MainMenu;
    // Above every other layer: the guide canvas's own sorting layer.
    if (Canvas* canvas = OwnCanvas()) canvas->setSortingLayerName("Guide");
    SetAsLastSibling();
    dialog::onClick(Control("closeBtn"), [this](Object*) {
        dialog::playClick();
        Close();
    });
    // After Close the handler touches no member, so it does not depend on the window outliving
    // that call.
    dialog::onClick(Control("receiveBtn"), [this](Object*) {
        dialog::playClick();
        Close();
        GlobalFunc::OpenWnd<XmasGiftWnd>();
        AnalyticHelper::FireEvent(Event_Type::xmas_click_popup1_receive);
    });
    return WindowBase::OnOpen();
}

}  // namespace qv::game
