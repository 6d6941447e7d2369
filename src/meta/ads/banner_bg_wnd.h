#pragma once
// The strip drawn behind the bottom banner ad, shown and hidden with it
// (GlobalFunc::ShowBannerBg). It never becomes the active window and scene
// starts keep it open.

#include <string>
#include <string_view>

#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/window.h"

namespace qv::game {

class BannerBgWnd : public Window<BannerBgWnd> {
  public:
    ECanvasLayer CanvasLayer() const override { return mCanvasLayer; }
    bool CanBeActiveWindow() const override { return false; }

    void Init() {}
    std::string Title() const;
    void SetTitle(std::string_view text);
    std::string BtnCancleContent() const;
    void SetBtnCancleContent(std::string_view text);

  protected:
    bool OnOpen() override;

  private:
    Ref<Text> mTitle, mBtnCancleText;
    ObjectId mCloseBtn, BtnFree, ModeRoot;
    ECanvasLayer mCanvasLayer = ECanvasLayer::Guide;
};

}  // namespace qv::game
