/*
 * Binds the about window's rows and writes the version text before the base class completes the
 * opening. Each link handler plays the click, opens its page and then reports the tap.
 */
#include "meta/settings/about_us_wnd.h"

#include "core/sharing.h"
#include "services/analytic_helper.h"
#include "ui/dialogs/dialog_support.h"

#ifndef QV_VERSION
// A build that does not define QV_VERSION shows "0". A definition has to expand to text, since it
// is handed to setText as it stands.
#define QV_VERSION "0"
#endif

namespace qv::game {

bool AboutUsWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background + WindowStyle::HideResources;
    Initialize();
    return WindowBase::OnOpen();
}

void AboutUsWnd::Initialize() {
    dialog::onClick(Control("CloseBtn"), [this](Object*) {
        dialog::playClick();
        Close();
    });
    dialog::onClick(Control("Privacy"), [this](Object*) { OnClickPrivacy(); });
    dialog::onClick(Control("TermOfService"), [this](Object*) { OnClickTermOfService(); });
    dialog::onClick(Control("Version"), [](Object*) {});
    dialog::setText(dialog::textOf(Control("CurrentVersion")), QV_VERSION);
}

void AboutUsWnd::OnClickPrivacy() {
    dialog::playClick();
    GlobalFunc::Privacy();
    AnalyticHelper::FireEvent("btn_setting_policy");
}

void AboutUsWnd::OnClickTermOfService() {
    dialog::playClick();
    GlobalFunc::TermOfService();
    AnalyticHelper::FireEvent("btn_setting_termofservice");
}

}  // namespace qv::game
