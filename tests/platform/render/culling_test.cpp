#include <gtest/gtest.h>

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/render/culling.h"

namespace qv {
namespace {

// A unit box placed by a translation, against a camera at the origin.
bool boxVisible(const CameraView& view, glm::vec3 at) {
    Bounds box;
    box.min = glm::vec3(-0.5f);
    box.max = glm::vec3(0.5f);
    return boundsVisible(view, box, glm::translate(glm::mat4(1), at));
}

TEST(CullingTest, BoundsAgainstTheViewAsItStandsNow) {
    CameraView view;
    view.projection = glm::perspective(glm::radians(60.0f), 9.0f / 16, 0.3f, 100.0f);
    view.view = glm::lookAt(glm::vec3(0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
    struct Case {
        glm::vec3 at;
        bool visible;
    } cases[] = {
        {{0, 0, -10}, true},     // straight ahead
        {{0, 0, 10}, false},     // behind
        {{0, 0, -150}, false},   // past the far plane
        {{40, 0, -10}, false},   // far to the side
        {{3.5f, 0, -10}, true},  // centre just outside the side plane, the box reaches in
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxVisible(view, c.at), c.visible) << c.at.x << " " << c.at.z;

    // The same view turned round: what was behind is now ahead.
    view.view = glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    EXPECT_TRUE(boxVisible(view, {0, 0, 10}));
    EXPECT_FALSE(boxVisible(view, {0, 0, -10}));
    // And a narrower lens drops what sat near the edge.
    view.projection = glm::perspective(glm::radians(10.0f), 9.0f / 16, 0.3f, 100.0f);
    EXPECT_FALSE(boxVisible(view, {3.5f, 0, 10}));
}

TEST(CullingTest, SpecksTooSmallToSeeAreNotDrawn) {
    CameraView view;
    view.projection = glm::perspective(glm::radians(60.0f), 9.0f / 16, 0.3f, 100.0f);
    view.view = glm::lookAt(glm::vec3(0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
    view.targetWidth = 1080;
    view.targetHeight = 1920;
    Bounds box;
    box.min = glm::vec3(-0.5f);
    box.max = glm::vec3(0.5f);
    // The unit box's sphere (1.73 across) at 10 units: 1920 / 2 / tan(30
    // degrees) pixels a unit at distance 1, so about 288 pixels.
    const glm::mat4 ahead = glm::translate(glm::mat4(1), glm::vec3(0, 0, -10));
    EXPECT_NEAR(boundsPixelsAcross(view, box, ahead), 288, 1);
    EXPECT_TRUE(boundsWorthDrawing(view, box, ahead));
    // A thousandth of the size is a fraction of a pixel: in view, but not drawn.
    const glm::mat4 speck = glm::scale(ahead, glm::vec3(0.001f));
    EXPECT_TRUE(boundsVisible(view, box, speck));
    EXPECT_FALSE(boundsWorthDrawing(view, box, speck));
    // The camera inside the sphere sees it at any size; outside the view it is not drawn.
    EXPECT_TRUE(std::isinf(boundsPixelsAcross(view, box, glm::mat4(1))));
    EXPECT_FALSE(boundsWorthDrawing(view, box, glm::translate(glm::mat4(1), glm::vec3(0, 0, 10))));
    // A view with no target size yet culls by the frustum alone.
    view.targetHeight = 0;
    EXPECT_TRUE(boundsWorthDrawing(view, box, speck));
}

}  // namespace
}  // namespace qv
