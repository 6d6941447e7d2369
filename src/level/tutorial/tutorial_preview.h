#pragma once
// Opens the lesson's window and tells its story on the current screen, as
// the level build does on a first start, so the story can be looked at on
// its own (template "level/tutorial/preview").

#include "platform/scene/component.h"

namespace qv::game {

class TutorialPreview : public Component {
  public:
    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
