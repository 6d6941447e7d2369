#pragma once
// The reward-choice box: a button that offers a rewarded video and a cancel
// button. While it is open the video page of a video level is hidden, so no
// web view covers it.

#include <functional>
#include <string>

#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/dialogs/box_window.h"

namespace qv::game {

class MessageBoxWnd1 : public BoxWindow<MessageBoxWnd1> {
  public:
    using OnClickCancle = dialog::Callback;

    static constexpr const char* OKBtnLable = "MessageBox_Button_Confirm";
    static constexpr const char* CancleBtnLable = "MessageBox_Button_Cancel";

    void Show(const std::string& content);
    // btnOkText is not shown: the reward button keeps its own label.
    void Show(const std::string& title, const std::string& content, const std::string& btnOkText,
              const std::string& btnCancelText, OnClickOK okEvent, OnClickCancle cancelEvent);

    std::string BtnCancleContent() const;
    void SetBtnCancleContent(const std::string& text);

    OnClickCancle OnClickedCancle;

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    void Init();
    void bindButtons();
    void press(bool ok, Object* pressed);

    Ref<Text> mBtnCancleText;
    ObjectId mBtnOK, mBtnCancle, mCloseBtn, mGrayFilter;
};

}  // namespace qv::game
