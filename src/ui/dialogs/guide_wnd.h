#pragma once
// A notice with one button "BtnOk" that closes it.

#include "ui/window.h"

namespace qv::game {

class GuideWnd : public Window<GuideWnd> {
  public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    bool CanBeActiveWindow() const override { return false; }

  protected:
    bool OnOpen() override;

  private:
    ObjectId btnOk;
};

}  // namespace qv::game
