#pragma once
// A rank mark's pop: the mark grows in while two halos swell and fade
// behind it. Durations are multiples of `time`, five frames' worth. The
// template binds it to an animation: an Animator on the same object whose
// clip raises the event "PlayAnimation" starts it.

#include "platform/canvas/image.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"

namespace qv::game {

class SettleStarAnimation : public Component {
  public:
    static constexpr float kHaloAlpha = 0.5f;
    static constexpr float kHalo1Scale = 2.3f;
    static constexpr float kHalo2Scale = 1.6f;
    static constexpr const char* kPlayEvent = "PlayAnimation";

    Ref<Image> starHalo1, starHalo2, star;
    float time = 0;  // s: five frames, taken on the first frame
    bool isPlayingEnd = false;

    void onStart() override;
    void PlayAnimation();

  private:
    Routine Animation();
    RoutineHandle running_;
};

}  // namespace qv::game
