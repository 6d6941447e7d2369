#pragma once
// Fades an object in the first time it comes into the main camera's view:
// its colour starts transparent and rises back to its alpha in `times` steps
// over `duration` seconds. The fade runs once per object.

#include <memory>
#include <string>

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"

namespace qv {
class Material;
class MeshRenderer;
}  // namespace qv

namespace qv::game {

class IntoCameraAlphaChanger : public Component {
  public:
    std::string colorProperty = "_Color";
    bool isSharedMaterial = false;
    float duration = 0.25f;  // seconds
    int times = 10;

    void onStart() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override;

    int stepsLeft() const { return left_; }

  private:
    Material* material() const;
    bool visibleNow() const;
    Routine fadeIn();

    Ref<MeshRenderer> renderer_;
    Color color_;
    float alphaStep_ = 0;
    int left_ = 0;
    bool wasVisible_ = false;
    RoutineHandle fading_;
};

}  // namespace qv::game
