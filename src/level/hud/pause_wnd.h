#pragma once
// The pause window: the run stands still behind a blurred backdrop until the
// player continues (a 3-2-1 countdown, then the run moves on) or quits it.

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/text_get_size.h"
#include "ui/window.h"

namespace qv::game {

class PauseWnd : public Window<PauseWnd> {
  public:
    static constexpr float imgAndTxtDelta = 25;  // units between the title and each ornament

    void OnClickContinue();
    void OnClickQuit();

  protected:
    bool OnOpen() override;
    void OnActive() override;
    void OnDeactive() override;

  private:
    void placeOrnaments();

    Ref<Text> pauseTxt;
    Ref<TextGetSize> tGetSize;
    Ref<Image> mLeftPoint, mRightPoint;
    bool holdsBanner_ = false;
};

}  // namespace qv::game
