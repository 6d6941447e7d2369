#pragma once
// The notice shown when the music folder may not be read: it says why the
// import needs the permission. Its collect button asks again while the free
// import is still unused; either button closes it. The bottom banner shows
// while it is the active window.

#include "ui/window.h"

namespace qv::game {

class CauWnd : public Window<CauWnd> {
  public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

  protected:
    bool OnOpen() override;
    void OnActive() override;
    void OnDeactive() override;

  private:
    friend class Window<CauWnd>;
    CauWnd() = default;

    void onClickCollect();
    void onClickClose();

    bool holdsBanner_ = false;
};

}  // namespace qv::game
