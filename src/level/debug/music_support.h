#pragma once
// An on-screen readout of a run's clocks for development scenes: the song
// clock, the level's passed time and the time scale, each in a text of its
// own (any of them may be left out).

#include <string>

#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class musicSupport : public Component {
  public:
    Ref<Text> musicTime;
    Ref<Text> passTime;
    Ref<Text> timescale;

    // Four significant digits, as the readout shows a value.
    static std::string Format(double value);

    void onStep() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
