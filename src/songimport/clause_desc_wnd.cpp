/*
 * Shows the import notice and runs an optional action when the player confirms. Opening resets the
 * action and the label to "OK", so the opener has to set its action afterwards. The confirm button
 * runs that action and then closes the window, while the close button only closes it. A language
 * listener refills the text from opening until closing.
 */
#include "songimport/clause_desc_wnd.h"

#include <algorithm>

#include "core/messages.h"
#include "data/localization_text.h"
#include "data/ui_localization.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {

std::string ClauseDescWnd::NoticeText() {
    static constexpr const char* kKeys[] = {"diy_notice_1", "diy_notice_2", "diy_notice_3",
                                            "diy_notice_4", "diy_notice_5", "diy_notice_6"};
    std::string notice;
    for (const char* key : kKeys) {
        std::string line = UILocalization::Name(key);
        // Breaks inside a text are dropped so that each key fills exactly one line.
        std::erase(line, '\n');
        std::erase(line, '\r');
        notice += line + "\n";
    }
    return notice;
}

bool ClauseDescWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background;
    dialog::onClick(Control("closeBtn"), [this](Object*) { onClickClose(); });
    dialog::onClick(Control("BtnCollect"), [this](Object*) { onClickCollect(); });
    // The callback holds this window's pointer, so the registration has to end with the window's
    // closing.
    GlobalFunc::addListener(EMessageType::LanguagleChangeUI, "", this,
                            [this](const Message&) { ReSetText(); });
    ReSetText();
    // Clears an action left from an earlier opening that was closed without confirming.
    SetCloseAction({});
    return WindowBase::OnOpen();
}

void ClauseDescWnd::ReSetText() {
    dialog::setText(dialog::textOf(Control("descText1")), NoticeText());
}

void ClauseDescWnd::SetCloseAction(std::function<void()> action) {
    closeAction = std::move(action);
    Object* button = Control("BtnCollect");
    // Without the button the label is not looked up; the action is stored even if there is no
    // label to change.
    Object* label = button ? Control("GetText", button) : nullptr;
    if (LocalizationText* text = label ? label->getComponent<LocalizationText>() : nullptr)
        text->ChangeKey(closeAction ? "GO!" : "OK");
}

void ClauseDescWnd::onClickCollect() {
    AnalyticHelper::FireEvent("click_btn_diyok");
    // Moved into a local first, so the running function is not destroyed if the action sets a new
    // one on this window.
    if (auto action = std::move(closeAction)) action();
    onClickClose();
}

void ClauseDescWnd::onClickClose() {
    dialog::playClick();
    Close();
}

bool ClauseDescWnd::OnClose() {
    // Every close drops the listener, however the notice was closed.
    GlobalFunc::removeListener(EMessageType::LanguagleChangeUI, "", this);
    return WindowBase::OnClose();
}

void ClauseDescWnd::OnActive() {
    WindowBase::OnActive();
    AdsManager::ShowBanner();
}

void ClauseDescWnd::OnDeactive() {
    WindowBase::OnDeactive();
    AdsManager::CloseBanner();
}

}  // namespace qv::game
