#pragma once
// Scrolls the main texture of its material: the offset moves by ItemPos
// times speed per second and is written as the offset (zw) of "_MainTex_ST",
// keeping the material's scale (xy). The material is the mesh renderer's own
// copy, or, on a UI image, the image's material (made for it when it has none).

#include <glm/vec2.hpp>
#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv {
class Image;
class Material;
class MeshRenderer;
}  // namespace qv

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

    // The material it scrolls; none when the object has neither a mesh
    // renderer nor a UI image.
    Material* ScrolledMaterial();

  private:
    Ref<MeshRenderer> renderer_;  // drawn with a material of its own
    Ref<Image> image_;
};

}  // namespace qv::game
