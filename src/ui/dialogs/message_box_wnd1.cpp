/*
 * Finds the box's controls by name when it opens and turns a press on any of its buttons into one
 * callback and a close. Show opens the box before it writes any text, because the text references
 * are filled by Init during OnOpen. The level video is told to hide its page on opening and to
 * show its web view again on closing, so the two hooks must stay paired.
 */
#include "ui/dialogs/message_box_wnd1.h"

#include "data/ui_localization.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/level_video.h"

namespace qv::game {

bool MessageBoxWnd1::OnOpen() {
    BoxWindow::OnOpen();
    if (LevelVideoWindow* video = ExistingLevelVideo("MessageBoxWnd1")) video->HidePage();
    Init();
    return true;
}

void MessageBoxWnd1::Init() {
    mTitle = dialog::textOf(Control("Title"));
    mContent = dialog::textOf(Control("Content"));
    Object* reward = Control("BtnAdRewards");
    Object* cancel = Control("BtnAdCancel");
    Object* close = Control("CloseBtn");
    Object* filter = Control("Alpha");
    // Buttons are kept as ids and looked up in the world when needed; a missing control leaves a
    // default id.
    mBtnOK = reward ? reward->id() : ObjectId{};
    mBtnCancle = cancel ? cancel->id() : ObjectId{};
    mCloseBtn = close ? close->id() : ObjectId{};
    mGrayFilter = filter ? filter->id() : ObjectId{};
    mBtnCancleText = dialog::textOf(Control("Text", cancel));
    bindButtons();
    // The close button counts as cancel. Its handler reads the callbacks only when pressed, so
    // callbacks stored after this binding still apply.
    dialog::onClick(close, [this](Object* pressed) { press(false, pressed); });
}

void MessageBoxWnd1::bindButtons() {
    Object* w = WndObject();
    if (!w) return;
    dialog::onClick(w->world().get(mBtnOK), [this](Object* pressed) { press(true, pressed); });
    dialog::onClick(w->world().get(mBtnCancle), [this](Object* pressed) { press(false, pressed); });
}

void MessageBoxWnd1::Show(const std::string& content) {
    Open();
    // An empty content leaves the text as it was.
    if (!content.empty()) dialog::setText(mContent.get(), UILocalization::Name(content));
    dialog::setText(mBtnCancleText.get(), UILocalization::Name(CancleBtnLable));
}

void MessageBoxWnd1::Show(const std::string& title, const std::string& content,
                          const std::string& /*btnOkText*/, const std::string& btnCancelText,
                          OnClickOK okEvent, OnClickCancle cancelEvent) {
    // This also writes the default cancel label, so the caller's label has to be set after it.
    Show(content);
    bindButtons();
    dialog::setText(mTitle.get(), title);
    dialog::setText(mBtnCancleText.get(), btnCancelText);
    OnClickedOk = std::move(okEvent);
    OnClickedCancle = std::move(cancelEvent);
    dialog::fitUnderline(WndObject() ? WndObject()->world().get(mBtnCancle) : nullptr,
                         mBtnCancleText.get(), 0);
}

std::string MessageBoxWnd1::BtnCancleContent() const {
    return dialog::textValue(mBtnCancleText.get());
}
void MessageBoxWnd1::SetBtnCancleContent(const std::string& text) {
    dialog::setText(mBtnCancleText.get(), text);
}

void MessageBoxWnd1::press(bool ok, Object* pressed) {
    // The callback of the pressed side goes first and the other second, so a cancel swaps the two.
    dialog::pressOnce(ok ? OnClickedOk : OnClickedCancle, ok ? OnClickedCancle : OnClickedOk,
                      pressed);
    Close();
}

bool MessageBoxWnd1::OnClose() {
    // The result is that of the base close; the video does not change it.
    bool closed = BoxWindow::OnClose();
    if (LevelVideoWindow* video = ExistingLevelVideo("MessageBoxWnd1")) video->ShowWebView();
    return closed;
}

}  // namespace qv::game
