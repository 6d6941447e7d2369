#pragma once
// An invisible overlay that only blocks touches during a wait.

#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/window.h"

namespace qv::game {

class EmptyForLoadingWnd : public Window<EmptyForLoadingWnd> {
  public:
    using WindowBase::Open;
    using WindowBase::Show;
    // showbg is not used: the overlay is always invisible.
    void Show(bool showbg);
    void Open(bool showbg);
    void Progress(int value);

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Common; }
    bool CanBeActiveWindow() const override { return false; }

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    ObjectId mBg;
    Ref<Text> mProgressText;
};

}  // namespace qv::game
