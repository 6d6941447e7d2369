#pragma once
// The progress counter of the video import's loading mask. It is a timed
// display, not a measure of the work: first up to 100 % over the given
// seconds in steps of 0.5 s, then the wait text turns to "generating" and a
// second count runs to 100 % over 30 s in steps of 0.3 s.

#include <memory>
#include <string>

#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"

namespace qv::game {

class ShowCountDown : public Component {
  public:
    Ref<Text> showText;

    void StartShow(float second);
    void StopShow();

    // The text shown after counting c of total seconds: the truncated percentage.
    static std::string PercentText(float c, float total);

    std::unique_ptr<Component> clone() const override;

  private:
    Routine count(float second);
    void write(const std::string& text);
    RoutineHandle running_;
};

}  // namespace qv::game
