/*
 * Declares a box with one outcome, whose label and picture are set anew by each Show.
 */
#pragma once
// A reward-received box: an item picture, a text and a "Receive" button.

#include <functional>
#include <string>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/dialogs/box_window.h"

namespace qv::game {

class ReceivedTipWnd : public BoxWindow<ReceivedTipWnd> {
  public:
    // A localization key, not the text shown.
    static constexpr const char* OKBtnLable = "Receive";

    // content is a localization key, and an empty one keeps the current text; spriteName is looked
    // up in SpriteManager.
    void Show(const std::string& content, const std::string& spriteName);

    std::string BtnOKContent() const;
    void SetBtnOKContent(const std::string& text);

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    void press(Object* pressed);

    Ref<Image> mSpritePos;
    Ref<Text> mBtnOKText;
    ObjectId mBtnOK, mCloseBtn;
};

}  // namespace qv::game
