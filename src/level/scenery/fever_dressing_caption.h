#pragma once
// Holds the fever caption at one place on the screen, whatever the scene's
// camera: each late step it moves its object to a point of the main
// camera's view, turns it to face the camera and scales it so that one
// local unit spans `pixelsPerUnit` reference pixels. Placed by the world,
// the caption rose and fell with each scene's camera height and crossed
// the HUD's judgement label in some of them.

#include <memory>

#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace qv {
class Camera;
}

namespace qv::game {

class FeverCaptionPlacer : public Component {
  public:
    // Where the object's origin shows: reference pixels (1080 x 1920) from
    // the screen's top left.
    glm::vec2 screenPoint{540, 330};
    float depth = 8;            // world units in front of the camera
    float pixelsPerUnit = 125;  // reference pixels per local unit

    void onLateStep() override;
    std::unique_ptr<Component> clone() const override;

    // Puts the object where `camera` shows screenPoint.
    void placeFor(const Camera& camera);
};

}  // namespace qv::game
