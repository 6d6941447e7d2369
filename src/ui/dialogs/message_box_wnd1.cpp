#include "ui/dialogs/message_box_wnd1.h"

#include "data/ui_localization.h"
#include "platform/canvas/rect_transform.h"
#include "songimport/video_player_wnd.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/event_trigger_listener.h"

namespace qv::game {

bool MessageBoxWnd1::OnOpen() {
    mWindowStyle = mWindowStyle + (WindowStyle::KeepOriginal | WindowStyle::Background);
    if (Object* w = WndObject()) {
        glm::vec3 p = w->transform().localPosition();
        p.z = -150;
        w->transform().setLocalPosition(p);
    }
    WindowBase::OnOpen();
    if (Window<VideoPlayerWnd>::Exist()) Window<VideoPlayerWnd>::Instance()->HidePage();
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
    mBtnOK = reward ? reward->id() : ObjectId{};
    mBtnCancle = cancel ? cancel->id() : ObjectId{};
    mCloseBtn = close ? close->id() : ObjectId{};
    mGrayFilter = filter ? filter->id() : ObjectId{};
    mBtnCancleText = dialog::textOf(Control("Text", cancel));
    bindButtons();
    if (close)
        EventTriggerListener::Get(*close).onPointerClick = [this](PointerEventData& e) {
            press(false, e.pressObject());
        };
}

void MessageBoxWnd1::bindButtons() {
    Object* w = WndObject();
    if (!w) return;
    if (Object* reward = w->world().get(mBtnOK))
        EventTriggerListener::Get(*reward).onPointerClick = [this](PointerEventData& e) {
            press(true, e.pressObject());
        };
    if (Object* cancel = w->world().get(mBtnCancle))
        EventTriggerListener::Get(*cancel).onPointerClick = [this](PointerEventData& e) {
            press(false, e.pressObject());
        };
}

void MessageBoxWnd1::Show(const std::string& content) {
    Open();
    if (!content.empty()) dialog::setText(mContent.get(), UILocalization::Name(content));
    dialog::setText(mBtnCancleText.get(), UILocalization::Name(CancleBtnLable));
}

void MessageBoxWnd1::Show(const std::string& title, const std::string& content,
                          const std::string& /*btnOkText*/, const std::string& btnCancelText,
                          OnClickOK okEvent, OnClickCancle cancelEvent) {
    Show(content);
    bindButtons();
    dialog::setText(mTitle.get(), title);
    dialog::setText(mBtnCancleText.get(), btnCancelText);
    OnClickedOk = std::move(okEvent);
    OnClickedCancle = std::move(cancelEvent);
    if (Object* line =
            Control("underLine", WndObject() ? WndObject()->world().get(mBtnCancle) : nullptr))
        if (auto* rt = RectTransform::find(line))
            if (Text* label = mBtnCancleText.get())
                rt->setSizeDelta({label->preferredWidth(), rt->sizeDelta().y});
}

std::string MessageBoxWnd1::Title() const {
    return dialog::textValue(mTitle.get());
}
void MessageBoxWnd1::SetTitle(const std::string& text) {
    dialog::setText(mTitle.get(), text);
}
std::string MessageBoxWnd1::Content() const {
    return dialog::textValue(mContent.get());
}
void MessageBoxWnd1::SetContent(const std::string& text) {
    dialog::setText(mContent.get(), text);
}
std::string MessageBoxWnd1::BtnCancleContent() const {
    return dialog::textValue(mBtnCancleText.get());
}
void MessageBoxWnd1::SetBtnCancleContent(const std::string& text) {
    dialog::setText(mBtnCancleText.get(), text);
}

void MessageBoxWnd1::press(bool ok, Object* pressed) {
    dialog::playClick();
    OnClickOK callback = ok ? std::move(OnClickedOk) : std::move(OnClickedCancle);
    OnClickedOk = nullptr;
    OnClickedCancle = nullptr;
    if (callback) callback(pressed);
    Close();
}

bool MessageBoxWnd1::OnClose() {
    if (OnCloseEvent) OnCloseEvent(nullptr);
    if (Window<VideoPlayerWnd>::Exist()) Window<VideoPlayerWnd>::Instance()->ShowWebView();
    return WindowBase::OnClose();
}

}  // namespace qv::game
