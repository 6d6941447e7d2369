#pragma once
// A shader clock that follows the run: writes the run's passed time
// (seconds) into a float of this object's own material each frame.

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv {
class MeshRenderer;
}

namespace qv::game {

class ModifyVector4ByGameScenePlaying : public Component {
  public:
    std::string propertyName;

    void onStart() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    Ref<MeshRenderer> renderer_;  // drawn with a material of its own
};

}  // namespace qv::game
