/*
 * Checks the mappings between coordinate spaces by going there and back: world to screen and back
 * through a camera, and drawable to reference picture and back through the letterbox. Expected
 * positions are worked out by hand from the viewport or the bars, so a pair of functions that are
 * wrong in matching ways does not pass on the round trip alone.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/render/letterbox.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

void expectNear(glm::vec3 a, glm::vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct CameraCase {
    const char* name;
    bool orthographic;
    glm::vec4 viewport;
};

TEST(Camera, WorldAndScreenPointsRoundTrip) {
    // Viewports are x, y, width and height as fractions of the target. The last one has its middle
    // at (0.25 + 0.25, 0.5 + 0.25), which is pixel (540, 1440).
    const CameraCase cases[] = {{"perspective", false, {0, 0, 1, 1}},
                                {"orthographic", true, {0, 0, 1, 1}},
                                {"perspective in a viewport", false, {0.25f, 0.5f, 0.5f, 0.5f}}};
    const glm::vec2 target(1080, 1920);
    for (const CameraCase& c : cases) {
        // expectNear reports its own lines on failure, so the trace is what tells the cases apart.
        SCOPED_TRACE(c.name);
        World world;
        Object& o = world.create("camera");
        o.transform().setLocalPosition({1, 2, -10});
        o.transform().setLocalEulerAngles({10, 20, 0});
        auto& camera = o.addComponent<Camera>();
        camera.orthographic = c.orthographic;
        camera.viewport = c.viewport;

        // Straight ahead lands in the middle of the viewport, at its distance.
        glm::vec3 ahead = o.transform().position() + o.transform().forward() * 7.0f;
        glm::vec3 centre = camera.worldToScreenPoint(ahead, target);
        glm::vec2 middle =
            (glm::vec2(c.viewport.x, c.viewport.y) + glm::vec2(c.viewport.z, c.viewport.w) * 0.5f) *
            target;
        expectNear(centre, {middle, 7}, 1e-2f);

        // To the camera's right and up lands right of and above the middle.
        glm::vec3 offAxis = ahead + o.transform().right() * 1.5f + o.transform().up() * 0.5f;
        glm::vec3 screen = camera.worldToScreenPoint(offAxis, target);
        EXPECT_GT(screen.x, middle.x);
        EXPECT_GT(screen.y, middle.y);
        // The z from worldToScreenPoint goes back in as the depth; x and y alone would not fix a
        // single world point.
        expectNear(camera.screenToWorldPoint(screen, target), offAxis, 1e-3f);

        // The ray through that screen point passes through the world point.
        Ray ray = camera.screenPointToRay(glm::vec2(screen), target);
        glm::vec3 toPoint = offAxis - ray.origin;
        // Projects the point onto the ray, which gives the nearest point only if the direction has
        // unit length. The origin may lie anywhere along the line.
        glm::vec3 closest = ray.origin + ray.direction * glm::dot(toPoint, ray.direction);
        expectNear(closest, offAxis, 1e-3f);
    }
}

TEST(Letterbox, FitsThePortraitPictureAndMapsPoints) {
    struct Case {
        glm::ivec2 drawable;
        glm::ivec4 expected;
    };
    // The picture keeps 540 by 960 in all three, and the spare room is halved: (1000 - 540) / 2 =
    // 230 and (1200 - 960) / 2 = 120.
    const Case cases[] = {{{540, 960}, {0, 0, 540, 960}},
                          {{1000, 960}, {230, 0, 540, 960}},   // bars left and right
                          {{540, 1200}, {0, 120, 540, 960}}};  // bars above and below
    for (const Case& c : cases) {
        glm::ivec4 v = letterbox(c.drawable);
        EXPECT_EQ(v, c.expected);
        // A quarter along x and three quarters along y must give 0.25 * 1080 = 270 and 0.75 * 1920
        // = 1440, whatever the bars.
        glm::vec2 ref = toReference({v.x + v.z * 0.25f, v.y + v.w * 0.75f}, v);
        EXPECT_NEAR(ref.x, 270, 1e-3f);
        EXPECT_NEAR(ref.y, 1440, 1e-3f);
        glm::vec2 back = fromReference(ref, v);
        EXPECT_NEAR(back.x, v.x + v.z * 0.25f, 1e-3f);
    }
}

}  // namespace
}  // namespace qv
