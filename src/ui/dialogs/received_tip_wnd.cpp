#include "ui/dialogs/received_tip_wnd.h"

#include "data/ui_localization.h"
#include "resources/sprite_manager.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/event_trigger_listener.h"

namespace qv::game {

bool ReceivedTipWnd::OnOpen() {
    mWindowStyle = mWindowStyle + (WindowStyle::KeepOriginal | WindowStyle::Background);
    if (Object* w = WndObject()) {
        glm::vec3 p = w->transform().localPosition();
        p.z = -150;
        w->transform().setLocalPosition(p);
    }
    WindowBase::OnOpen();
    mTitle = dialog::textOf(Control("Title"));
    mContent = dialog::textOf(Control("Content"));
    Object* sure = Control("BtnSure");
    Object* close = Control("CloseBtn");
    Object* sprite = Control("SpritePos");
    mBtnOK = sure ? sure->id() : ObjectId{};
    mCloseBtn = close ? close->id() : ObjectId{};
    mBtnOKText = dialog::textOf(Control("Text", sure));
    mSpritePos = sprite ? sprite->getComponent<Image>() : nullptr;
    for (Object* button : {sure, close})
        if (button)
            EventTriggerListener::Get(*button).onPointerClick = [this](PointerEventData& e) {
                press(e.pressObject());
            };
    return true;
}

void ReceivedTipWnd::Show(const std::string& content, const std::string& spriteName) {
    Open();
    if (!content.empty()) dialog::setText(mContent.get(), UILocalization::Name(content));
    if (Image* image = mSpritePos.get()) {
        image->sprite = SpriteManager::GetSprite(spriteName);
        image->setNativeSize();
    }
    dialog::setText(mBtnOKText.get(), UILocalization::Name(OKBtnLable));
}

std::string ReceivedTipWnd::Title() const {
    return dialog::textValue(mTitle.get());
}
void ReceivedTipWnd::SetTitle(const std::string& text) {
    dialog::setText(mTitle.get(), text);
}
std::string ReceivedTipWnd::Content() const {
    return dialog::textValue(mContent.get());
}
void ReceivedTipWnd::SetContent(const std::string& text) {
    dialog::setText(mContent.get(), text);
}
std::string ReceivedTipWnd::BtnOKContent() const {
    return dialog::textValue(mBtnOKText.get());
}
void ReceivedTipWnd::SetBtnOKContent(const std::string& text) {
    dialog::setText(mBtnOKText.get(), text);
}

void ReceivedTipWnd::press(Object* pressed) {
    dialog::playClick();
    OnClickOK callback = std::move(OnClickedOk);
    OnClickedOk = nullptr;
    if (callback) callback(pressed);
    Close();
}

bool ReceivedTipWnd::OnClose() {
    if (OnCloseEvent) OnCloseEvent(nullptr);
    return WindowBase::OnClose();
}

}  // namespace qv::game
