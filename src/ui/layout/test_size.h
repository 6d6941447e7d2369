#pragma once
// A layout probe: LogHeight logs its rectangle's height. With the debug keys
// on, the W key makes every probe of the world log its height.

#include <string_view>

#include "platform/canvas/rect_transform.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv {
class World;
}

namespace qv::game {

class TestSize : public Component {
  public:
    void LogHeight() const;
    // A debug key went down: on W (either case) every probe logs once.
    static void OnDebugKey(World& world, std::string_view key);

    void onCreate() override;
    std::unique_ptr<Component> clone() const override;

  private:
    Ref<RectTransform> refRect;
};

}  // namespace qv::game
