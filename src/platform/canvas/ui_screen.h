#pragma once
// The screen area the UI covers, in device pixels: the letterboxed picture
// (the host sets it when the window changes). Screen-space canvases scale
// themselves to it; touches arrive in reference pixels of the same area.

#include <glm/vec2.hpp>

#include "platform/scene/world_service.h"

namespace qv {

class World;

class UiScreen : public WorldService {
  public:
    explicit UiScreen(World&) {}

    static constexpr glm::vec2 kReference{1080, 1920};

    glm::vec2 pixelSize() const { return pixelSize_; }
    void setPixelSize(glm::vec2 size) { pixelSize_ = size; }
    // Device pixels per reference pixel.
    glm::vec2 pixelsPerReference() const { return pixelSize_ / kReference; }

  private:
    glm::vec2 pixelSize_ = kReference;
};

}  // namespace qv
