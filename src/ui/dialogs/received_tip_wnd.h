#pragma once
// A reward-received box: an item picture, a text and a "Receive" button.

#include <functional>
#include <string>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/window.h"

namespace qv::game {

class ReceivedTipWnd : public Window<ReceivedTipWnd> {
  public:
    using OnClickOK = std::function<void(Object*)>;

    static constexpr const char* OKBtnLable = "Receive";

    void Show(const std::string& content, const std::string& spriteName);

    std::string Title() const;
    void SetTitle(const std::string& text);
    std::string Content() const;
    void SetContent(const std::string& text);
    std::string BtnOKContent() const;
    void SetBtnOKContent(const std::string& text);

    OnClickOK OnClickedOk;
    OnClickOK OnCloseEvent;
    ECanvasLayer mCanvasLayer = ECanvasLayer::MessageBox;

    ECanvasLayer CanvasLayer() const override { return mCanvasLayer; }
    bool CanBeActiveWindow() const override { return false; }

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    void press(Object* pressed);

    Ref<Image> mSpritePos;
    Ref<Text> mTitle, mContent, mBtnOKText;
    ObjectId mBtnOK, mCloseBtn;
};

}  // namespace qv::game
