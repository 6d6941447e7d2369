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
    // Draws the frame as it stands (through `through`, or every camera) and
    // shows its blurred copy. Does nothing before the first drawn frame.
    void Capture(const Camera* through);
    void Clear();
    bool HasCapture() const;

    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
