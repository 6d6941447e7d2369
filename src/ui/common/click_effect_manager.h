#pragma once
// The tap and drag effects ("ui/Effect/HitFX", "ui/Effect/DragFX"), made when
// the UI root is created and kept ready under the Guide canvas.

#include <glm/vec2.hpp>

#include "core/mono_singleton.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"

namespace qv {
class ParticleSystem;
}

namespace qv::game {

class ClickEffectManager : public MonoSingleton<ClickEffectManager> {
  public:
    void InitEffect();

    ObjectId clickEffect;
    ObjectId dragEffect;
    glm::vec2 canvasSize{0};
    bool isFirst = true;
    ObjectId Mask;
    Ref<ParticleSystem> clickParticleSystem;
    Ref<ParticleSystem> holdParticleSystem;

  private:
    Routine SetSize();
};

class ClickEffectController : public MonoSingleton<ClickEffectController> {
  public:
    void InitEffect();

    bool isOpenEffect = false;
    ObjectId effectObject;
};

}  // namespace qv::game
