/*
 * Shows a received item and waits for a single acknowledgement. Show opens the window, which makes
 * OnOpen collect the controls, and then fills in picture and texts through those references. Both
 * buttons lead to press, which deals with the OK callback and closes the box.
 */
#include "ui/dialogs/received_tip_wnd.h"

#include "data/ui_localization.h"
#include "resources/sprite_manager.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {

bool ReceivedTipWnd::OnOpen() {
    BoxWindow::OnOpen();
    mTitle = dialog::textOf(Control("Title"));
    mContent = dialog::textOf(Control("Content"));
    Object* sure = Control("BtnSure");
    Object* close = Control("CloseBtn");
    Object* sprite = Control("SpritePos");
    mBtnOK = sure ? sure->id() : ObjectId{};
    mCloseBtn = close ? close->id() : ObjectId{};
    mBtnOKText = dialog::textOf(Control("Text", sure));
    mSpritePos = sprite ? sprite->getComponent<Image>() : nullptr;
    // Closing with the close button is the same as confirming: it too goes through OnClickedOk.
    for (Object* button : {sure, close})
        dialog::onClick(button, [this](Object* pressed) { press(pressed); });
    return true;
}

void ReceivedTipWnd::Show(const std::string& content, const std::string& spriteName) {
    Open();
    if (!content.empty()) dialog::setText(mContent.get(), UILocalization::Name(content));
    if (Image* image = mSpritePos.get()) {
        image->sprite = SpriteManager::GetSprite(spriteName);
        // The image takes the size of the new sprite, so items of different sizes are not
        // stretched to the previous one.
        image->setNativeSize();
    }
    dialog::setText(mBtnOKText.get(), UILocalization::Name(OKBtnLable));
}

std::string ReceivedTipWnd::BtnOKContent() const {
    return dialog::textValue(mBtnOKText.get());
}
void ReceivedTipWnd::SetBtnOKContent(const std::string& text) {
    dialog::setText(mBtnOKText.get(), text);
}

void ReceivedTipWnd::press(Object* pressed) {
    // This box has no cancel side, so an empty callback fills the second place of pressOnce.
    OnClickOK none;
    dialog::pressOnce(OnClickedOk, none, pressed);
    Close();
}

bool ReceivedTipWnd::OnClose() {
    return BoxWindow::OnClose();
}

}  // namespace qv::game
