/*
 * Links the strip's desc button to the event description window and passes the strip's current
 * size to SetSize before the base initialization runs.
 */
#include "songlist/season/ui_christmas_time_left.h"

#include "platform/canvas/rect_transform.h"
#include "songlist/season/christmas_des_wnd.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/open_window.h"

namespace qv::game {

bool UIChristmasTimeLeft::Initialize() {
    dialog::onClick(Control("desc"), [](Object*) {
        dialog::playClick();
        GlobalFunc::OpenWnd<ChristmasDesWnd>();
    });
    if (RectTransform* rect = rectTransform()) SetSize(rect->size());
    return UIItem::Initialize();
}

}  // namespace qv::game
