/*
 * Recomputes the object's position, rotation and scale from the main camera in each late step;
 * with no main camera the object stays as it was.
 */
#include "level/scenery/fever_dressing_caption.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "data/constant_data.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {

void FeverCaptionPlacer::onLateStep() {
    if (const Camera* camera = world().service<Renderer>().mainCamera()) placeFor(*camera);
}

void FeverCaptionPlacer::placeFor(const Camera& camera) {
    // The point is measured in this reference size: 330 from the top of a height of 1920 is 1590
    // from the bottom.
    const glm::vec2 reference(ConstantData::Width, ConstantData::Height);
    // Screen points count from the bottom left.
    const glm::vec3 screen(screenPoint.x, reference.y - screenPoint.y, depth);
    transform().setPosition(camera.screenToWorldPoint(screen, reference));
    transform().setRotation(camera.transform().rotation());
    // World units per reference pixel at that depth.
    const float perPixel =
        camera.orthographic
            ? 2 * camera.orthographicSize / reference.y
            : 2 * depth * std::tan(glm::radians(camera.fieldOfView) * 0.5f) / reference.y;
    glm::vec3 parentScale(1);
    if (const Object* parent = object().parent()) parentScale = parent->transform().lossyScale();
    // The parent's scale is divided out because it multiplies the local one. With a 60 degree
    // field of view, depth 8 and height 1920, perPixel is about 0.0048, so 125 pixels per unit
    // give a world scale of about 0.6.
    transform().setLocalScale(glm::vec3(perPixel * pixelsPerUnit) / parentScale);
}

std::unique_ptr<Component> FeverCaptionPlacer::clone() const {
    auto copy = std::make_unique<FeverCaptionPlacer>();
    copy->screenPoint = screenPoint;
    copy->depth = depth;
    copy->pixelsPerUnit = pixelsPerUnit;
    return copy;
}

}  // namespace qv::game
