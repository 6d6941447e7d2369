#pragma once
// The cover of the first start-up, until the first scene has set itself up.

#include "ui/window.h"

namespace qv::game {

class LoadingWndFirst : public Window<LoadingWndFirst> {
  public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Common; }

  protected:
    bool OnOpen() override;
    void OnActive() override;
};

}  // namespace qv::game
