#pragma once
// The frame-rate label (template "ui/UIFps"): the frame-rate meter writes
// into the text of its child "UIFps".

#include "ui/ui_item.h"

namespace qv {
class Text;
}

namespace qv::game {

class UIFps : public UIItem {
  public:
    std::string PrefabName() const override { return "UIFps"; }
    void EnableMask(bool turn);

    Text* fpsText = nullptr;

  protected:
    bool Initialize() override;
};

}  // namespace qv::game
