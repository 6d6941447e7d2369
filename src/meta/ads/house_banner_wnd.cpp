/*
 * Turns a tap on the banner's root object into a call of onClicked, if one is set by then.
 */
#include "meta/ads/house_banner_wnd.h"

#include "ui/event_trigger_listener.h"

namespace qv::game {

bool HouseBannerWnd::OnOpen() {
    if (Object* root = WndObject())
        EventTriggerListener::Get(*root).onPointerClick = [this](PointerEventData&) {
            if (onClicked) onClicked();
        };
    return WindowBase::OnOpen();
}

}  // namespace qv::game
