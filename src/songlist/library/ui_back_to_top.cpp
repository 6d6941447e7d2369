/*
 * Turns a click on the template's "Image" child into a request to the library window plus an
 * analytics event. The optional time label is filled once, in UTC, during initialisation and is
 * not refreshed afterwards.
 */
#include "songlist/library/ui_back_to_top.h"

#include <fmt/format.h>

#include "core/game_context.h"
#include "platform/base/clock.h"
#include "platform/canvas/text.h"
#include "services/analytic_helper.h"
#include "songlist/library/level_wnd.h"
#include "ui/event_trigger_listener.h"
#include "ui/ui_control.h"

namespace qv::game {

bool UIBackToTop::Initialize() {
    if (Object* image = Control("Image"))
        EventTriggerListener::Get(*image).onPointerClick = [this](PointerEventData&) {
            ClickButton();
        };
    // A template may carry a time label; this one has none.
    if (Object* label = FindControl(SelfObject(), "text"))
        if (Text* text = label->getComponent<Text>()) {
            CivilTime t = toUtcCivil(GameContext::current().clock().now());
            text->text = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day,
                                     t.hour, t.minute, t.second);
        }
    return UIItem::Initialize();
}

void UIBackToTop::ClickButton() {
    // Without an open library the tap only sends its event; the Exist check keeps Instance() from
    // being called for a missing window.
    if (LevelWnd::Exist()) LevelWnd::Instance()->SetBackToTop(true);
    AnalyticHelper::FireEvent(Event_Type::xmas_click_topicon);
}

}  // namespace qv::game
