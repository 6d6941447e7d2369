#pragma once
// Shows a blurred capture of the screen in its object's raw image: the
// capture is taken when asked and kept until cleared.

#include <memory>

#include "platform/scene/component.h"

namespace qv {
class Camera;
class Texture;
}  // namespace qv

namespace qv::game {

class StaticBluredScreen : public Component {
  public:
    // Draws the scene as it stands (through `through`, or the world cameras)
    // and shows its blurred copy. Without a drawing context the image is left
    // empty.
    void Capture(const Camera* through);
    void Clear();
    bool HasCapture() const;

    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
