#pragma once
// Renders the main camera at a lower resolution into a texture shown on a
// quad (the low-end render scale).

#include <glm/vec2.hpp>
#include <memory>

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/object_id.h"

namespace qv::game {

class TestScreenSize : public Component {
  public:
    ObjectId quadTF;
    std::shared_ptr<Material> mat;

    // Texture size for a screen and a rate (truncated).
    static glm::ivec2 sizeFor(glm::ivec2 screen, float rate);
    void SetResolution(float rate);
    std::shared_ptr<Texture> texture() const { return rt; }

    void onCreate() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    std::shared_ptr<Texture> rt;
};

}  // namespace qv::game
