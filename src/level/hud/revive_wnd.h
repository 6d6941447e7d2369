#pragma once
// The revive offer after the runner died with a checkpoint behind it: a ring
// drains over four seconds while the count goes 4-3-2-1; a tap on the free
// revive carries the run on from the checkpoint, otherwise (or on the way
// back) the results follow. A window opened over it stops the count, which
// starts again from 4 once the offer is the active window again.
//
// Offers declined in a row are counted per day (up to 2); an offer that
// opens at 2 wears an extra decoration.

#include "core/control_helper.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"
#include "ui/window.h"

namespace qv::game {

class ReviveWnd : public Window<ReviveWnd> {
  public:
    static constexpr float kCountSeconds = 4;
    static constexpr float kMiddleY = -83;
    static constexpr float kBackDelay = 1;    // the way back shows after this...
    static constexpr float kBackFade = 0.5f;  // ...fading in over this, seconds

    void OnClickRevive();
    void OnClickBack();

    // The routines, for tests: running while the offer is the active window.
    bool countingDown() const { return mIeCountDown.running(); }

  protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

  private:
    void resetCounter();
    void sendOpeningEvents(float progress);
    Routine CountDown(float t);
    Routine RingDown(float t);
    // Game seconds of this frame, or none while the app is away.
    float hereDelta() const;

    ObjectId middle;
    Ref<Image> countDownImg;
    Ref<Text> mCountDownText, mProgressText, mHintText;
    ObjectId mBtnBack, BtnInfinitResu;
    RoutineHandle mIeCountDown, imgIenumrator;
    Ref<ControlHelper> helper_;
    bool holdsBanner_ = false;
};

}  // namespace qv::game
