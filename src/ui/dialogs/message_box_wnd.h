#pragma once
// The game's common dialog: title, content, OK and cancel buttons, a close
// button and a grey filter behind the panel. A class-wide button style picks
// the buttons and the filter; a class-wide display style turns the box into a
// toast that closes itself after 2 s, or one that also fades out in its
// second second. Both styles apply at the next opening and reset when any box
// closes. The OK and cancel callbacks run at most once per opening.
//
// Showing while a box is open reuses it (its open hook does not run again);
// callers that need a clean box close the open one first (the MessageBox
// shortcuts of windows and items do).

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/dialogs/box_window.h"

namespace qv::game {

class MessageBoxWnd : public BoxWindow<MessageBoxWnd> {
  public:
    enum class Style { OK_CANCLE = 0, OK = 1, CANCLE = 2, NONE = 3 };
    enum class StyleExt { Toast = 0, Alpha = 1, Solid = 2 };
    // The pressed object (none when run on close).
    using OnClickCancle = dialog::Callback;

    static constexpr const char* OKBtnLable = "MessageBox_Button_Confirm";
    static constexpr const char* CancleBtnLable = "MessageBox_Button_Cancel";
    static constexpr float kToastSeconds = 2;  // a toast's life, game time
    static constexpr float kFadeDelay = 1;     // Alpha: seconds before the fade
    static constexpr float kFadeSeconds = 1;
    static constexpr float kLocalZ = dialog::kBoxLocalZ;

    // Class-wide styles of the next opening.
    static Style MsgBoxStyle();
    static void SetMsgBoxStyle(Style style);
    static StyleExt MsgBoxStyleExt();
    static void SetMsgBoxStyleExt(StyleExt style);

    using WindowBase::Show;
    // content is a localization key.
    void Show(const std::string& content, Style styl);
    // content is a key whose text has "{0}", "{1}", ... for args.
    void Show(const std::string& content, Style styl, const std::vector<std::string>& Args);
    // content is shown as given; an empty btnOkText keeps the default label.
    void Show(const std::string& content, Style styl, const std::string& btnOkText);
    void Show(const std::string& content, StyleExt styl, const std::vector<std::string>& Args);
    // On the Guide layer, above the other dialogs, for this opening.
    void ShowTopLayer(const std::string& content, Style styl, const std::string& okBtnLable = "",
                      const std::string& quitBtnLable = "");
    // The choose box: title and labels as given (already localized), content
    // a key; both buttons show whatever the style.
    void Show(const std::string& title, const std::string& content, Style styl,
              const std::string& btnOkText, const std::string& btnCancelText, OnClickOK okEvent,
              OnClickCancle cancelEvent, bool needShowIcon);

    // An empty title gives its room to the content.
    void SetTitle(const std::string& text);
    std::string BtnOKContent() const;
    void SetBtnOKContent(const std::string& text);
    std::string BtnCancleContent() const;
    void SetBtnCancleContent(const std::string& text);

    OnClickCancle OnClickedCancle;

    Object* okButton() const;
    Object* cancelButton() const;
    Object* grayFilter() const;

    // "{0}", "{1}", ... of text replaced by args in order.
    static std::string formatArgs(const std::string& text, const std::vector<std::string>& args);

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    void Init();
    void SetWndStyle();
    void SetWndStyleExt();
    void ChangeWndStyleExt(bool back, bool ok, bool cancel);
    void setDefaultLabels(const std::string& ok, const std::string& cancel);
    // After the texts are set: a content text is never invisible, and an
    // empty title makes room.
    void settleTexts();
    void bindButtons();
    void OnClickIbtnSure(Object* pressed);
    void OnClickIbtnCancle(Object* pressed);
    void press(bool ok, Object* pressed);

    Ref<Text> mBtnOKText, mBtnCancleText;
    ObjectId mBtnOK, mBtnCancle, mCloseBtn, mGrayFilter;
};

}  // namespace qv::game
