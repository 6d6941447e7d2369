#pragma once
// Scrolls the main texture of its material: the offset moves by ItemPos
// times speed per second and is written as "_MainTex_ST" (scale xy, offset zw).

#include <glm/vec2.hpp>
#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv {
class MeshRenderer;
}

namespace qv::game {

class eluosifangkuai : public Component {
  public:
    float speed = 1;
    glm::vec2 ItemPos{0, 1};  // texture widths per second at speed 1
    glm::vec2 offset{0};

    void onCreate() override;
    void onStart() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    Ref<MeshRenderer> renderer_;  // drawn with a material of its own
};

}  // namespace qv::game
