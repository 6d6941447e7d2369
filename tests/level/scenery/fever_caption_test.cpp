// The fever caption holds its place on the screen whatever the camera.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../../core/game_fixture.h"
#include "level/scenery/fever_dressing_caption.h"
#include "platform/render/camera.h"

namespace qv::game {
namespace {

const glm::vec2 kReference(1080, 1920);

struct CameraCase {
    glm::vec3 position;
    glm::vec3 angles;  // degrees
    float fieldOfView;
};

TEST(FeverCaption, SameScreenPlaceAndSizeUnderEveryCamera) {
    // Scene cameras differ in height, pitch and field of view; the effect
    // hangs under a turned, scaled follow point.
    for (const CameraCase& c :
         {CameraCase{{0, 4.4f, -7.2f}, {16, 0, 0}, 58}, CameraCase{{0, 9, -3}, {38, 0, 0}, 50},
          CameraCase{{1, 2, -10}, {4, -6, 2}, 70}}) {
        test::Game game;
        Object& cameraObject = game.world.create("Main Camera");
        cameraObject.transform().setPosition(c.position);
        cameraObject.transform().setLocalEulerAngles(c.angles);
        Camera& camera = cameraObject.addComponent<Camera>();
        camera.fieldOfView = c.fieldOfView;
        camera.isMain = true;
        Object& anchor = game.world.create("Anchor");
        anchor.transform().setLocalEulerAngles({69.1f, 0, 0});
        anchor.transform().setLocalScale(glm::vec3(2));
        Object& caption = game.world.create("FeverTimeAdjust");
        caption.setParent(&anchor, false);
        auto& placer = caption.addComponent<FeverCaptionPlacer>();
        placer.screenPoint = {540, 345};
        placer.pixelsPerUnit = 125;

        game.frame(0.02);  // placed in the late step

        const glm::vec3 origin =
            camera.worldToScreenPoint(caption.transform().position(), kReference);
        EXPECT_NEAR(origin.x, 540, 0.5f);
        EXPECT_NEAR(kReference.y - origin.y, 345, 0.5f);  // screen y counts from the bottom
        EXPECT_NEAR(origin.z, placer.depth, 1e-3f);
        // One local unit to the right spans pixelsPerUnit on the screen, level.
        const glm::vec3 right = camera.worldToScreenPoint(
            glm::vec3(caption.transform().localToWorld() * glm::vec4(1, 0, 0, 1)), kReference);
        EXPECT_NEAR(right.x - origin.x, 125, 0.5f);
        EXPECT_NEAR(right.y - origin.y, 0, 0.5f);
    }
}

}  // namespace
}  // namespace qv::game
