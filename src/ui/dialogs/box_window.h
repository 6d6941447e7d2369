#pragma once
// What the message boxes have alike as windows: a dialog on the MessageBox
// layer (or another that the opener picks) that is never the active window,
// stands over the dim backdrop, has a title and a content text, an OK
// callback and a callback run on close.

#include "ui/dialogs/dialog_support.h"
#include "ui/window.h"

namespace qv::game {

template <class T>
class BoxWindow : public Window<T>, public dialog::BoxTexts {
  public:
    // The pressed object (none when run on close).
    using OnClickOK = dialog::Callback;

    OnClickOK OnClickedOk;
    OnClickOK OnCloseEvent;  // run on close with no object
    ECanvasLayer mCanvasLayer = ECanvasLayer::MessageBox;

    ECanvasLayer CanvasLayer() const override { return mCanvasLayer; }
    bool CanBeActiveWindow() const override { return false; }

  protected:
    bool OnOpen() override {
        dialog::placeAsBox(this->mWindowStyle, this->WndObject());
        return Window<T>::OnOpen();
    }
    bool OnClose() override {
        if (OnCloseEvent) OnCloseEvent(nullptr);
        return Window<T>::OnClose();
    }
};

}  // namespace qv::game
