#pragma once
// A whole texture (a render target, a downloaded cover) drawn in the object's
// rectangle, with a uv rectangle to show part of it and an optional material
// of the owner's, which then receives the texture as "_MainTex".

#include <memory>

#include <glm/vec4.hpp>

#include "platform/canvas/graphic.h"

namespace qv {

class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
    glm::vec4 uvRect{0, 0, 1, 1};  // x, y, width, height; y counts from the image's bottom

    std::shared_ptr<Texture> mainTexture() const override;
    // The rectangle takes the texture's size in texels.
    void setNativeSize();
    std::unique_ptr<Component> clone() const override;

  protected:
    void populateMesh(UiMesh& mesh) override;
};

}  // namespace qv
