#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/headless_gl_context.h"
#include "platform/render/image_io.h"
#include "platform/render/light.h"
#include "platform/render/material_library.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader_sources.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

// Hands the renderer whatever commands a test puts in.
struct CommandSource : Renderable {
    std::vector<DrawCommand> commands;
    void collect(DrawContext& context) const override {
        for (const DrawCommand& c : commands) context.out.push_back(c);
    }
};

struct Rgb {
    int r, g, b;
};

// A world with one camera at z = -5 looking down +z at the origin, one light
// shining the same way, a plain sky and no fog, so colours can be worked out.
class RenderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { context_ = HeadlessGlContext::create(); }
    static void TearDownTestSuite() { context_.reset(); }

    void SetUp() override {
        ASSERT_NE(context_, nullptr) << "no GLES 3 context";
        Object& env = world.create("env");
        environment = &env.addComponent<Environment>().settings;
        environment->skyTop = environment->skyHorizon = environment->skyBottom = kSky;
        environment->fog = false;
        environment->ambientSky = environment->ambientGround = Color(0.2f, 0.2f, 0.2f, 1);
        Object& l = world.create("light");
        light = &l.addComponent<Light>();
        light->color = Color::white();
        light->intensity = 0.6f;
        Object& cam = world.create("camera");
        cam.transform().setLocalPosition({0, 0, -5});
        camera = &cam.addComponent<Camera>();
        camera->fieldOfView = 60;
        renderer().settings().msaaSamples = 0;  // exact pixels
    }

    Renderer& renderer() { return world.service<Renderer>(); }

    MeshRenderer& box(glm::vec3 position, Color color, glm::vec3 scale = glm::vec3(1),
                      int layer = 0) {
        Object& o = world.create("box");
        o.setLayer(layer);
        o.transform().setLocalPosition(position);
        o.transform().setLocalScale(scale);
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = MeshBuilder().color(color).box(glm::vec3(1)).buildShared();
        return r;
    }

    PixelImage frame(int w = 64, int h = 64) {
        renderer().renderOffscreen({w, h});
        return renderer().readPixels();
    }
    // x right, y down from the top-left, like the image rows.
    static Rgb at(const PixelImage& image, int x, int y) {
        const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    static void expectNear(Rgb actual, Color expected, int tolerance, const char* what) {
        EXPECT_NEAR(actual.r, std::lround(expected.r * 255), tolerance) << what;
        EXPECT_NEAR(actual.g, std::lround(expected.g * 255), tolerance) << what;
        EXPECT_NEAR(actual.b, std::lround(expected.b * 255), tolerance) << what;
    }

    static constexpr Color kSky{0.3f, 0.5f, 0.8f, 1};
    static inline std::unique_ptr<HeadlessGlContext> context_;
    World world;
    EnvironmentSettings* environment = nullptr;
    Light* light = nullptr;
    Camera* camera = nullptr;
};

TEST_F(RenderTest, LitBoxFacingTheLightAndSkyAround) {
    box({0, 0, 0}, Color(0.5f, 0.25f, 0.1f, 1), glm::vec3(2));
    PixelImage image = frame();
    ASSERT_EQ(image.width, 64);
    // The face towards the camera gets ambient 0.2 plus the whole light 0.6.
    expectNear(at(image, 32, 32), Color(0.4f, 0.2f, 0.08f, 1), 3, "centre");
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
        expectNear(at(image, x, y), kSky, 2, "corner");
}

TEST_F(RenderTest, ClipVariantsCutWhatLiesOutsideTheirArea) {
    // Tall boxes in a row, each drawn by a clipping variant, every other one
    // given an area that keeps only world y above 0: those show their top
    // half over sky, the others (no area) show whole.
    const char* shaders[] = {"litScrollViewClip", "lit_desaturatedScrollViewClip",
                             "unlitScrollViewClip", "unlit_vertex_colorScrollViewClip"};
    struct Column {
        const char* shader;
        bool withArea;
        float x;  // world units
    };
    std::vector<Column> columns;
    for (int i = 0; i < 8; ++i) columns.push_back({shaders[i / 2], i % 2 == 0, -2.1f + 0.6f * i});
    for (const Column& c : columns) {
        ASSERT_NE(findShader(c.shader), nullptr) << c.shader;
        MeshRenderer& r = box({c.x, 0, 0}, Color(0.9f, 0.1f, 0.1f, 1), glm::vec3(0.4f, 2, 0.4f));
        r.sharedMaterial = std::make_shared<Material>(c.shader);
        r.sharedMaterial->setVector("_Color", glm::vec4(0.9f, 0.1f, 0.1f, 1));
        if (c.withArea) r.sharedMaterial->setVector("_Area", glm::vec4(-10000, 0, 10000, 10000));
    }
    PixelImage image = frame();
    // 64 pixels span 2 x 5 x tan(30 degrees) world units at the boxes.
    const float perUnit = 64 / (10 * std::tan(glm::radians(30.0f)));
    for (const Column& c : columns) {
        const int px = static_cast<int>(std::lround(32 + c.x * perUnit));
        // The sky is blue (b 204); the box, red or grey, has little blue.
        EXPECT_LT(at(image, px, 22).b, 150) << c.shader << " above";
        if (c.withArea)
            expectNear(at(image, px, 42), kSky, 2, c.shader);
        else
            EXPECT_LT(at(image, px, 42).b, 150) << c.shader << " below, no area";
    }
}

TEST_F(RenderTest, FogTurnsFarShapesIntoTheHorizonColour) {
    environment->fog = true;
    environment->fogStart = 10;
    environment->fogEnd = 30;
    environment->skyHorizon = Color(0.9f, 0.6f, 0.5f, 1);
    box({0, 0, 50}, Color(0.1f, 0.9f, 0.1f, 1), glm::vec3(20));   // beyond fogEnd
    box({0, 0, 0}, Color(0.1f, 0.9f, 0.1f, 1), glm::vec3(0.5f));  // before fogStart
    PixelImage image = frame();
    expectNear(at(image, 28, 32), environment->skyHorizon, 2, "fogged");
    Rgb near = at(image, 32, 33);
    EXPECT_GT(near.g, 150) << "near shapes keep their colour";
}

TEST_F(RenderTest, CullingMaskHidesLayers) {
    box({0, 0, 0}, Color(1, 0, 0, 1), glm::vec3(2), 3);
    camera->cullingMask = ~(1u << 3);
    expectNear(at(frame(), 32, 32), kSky, 2, "layer 3 hidden");
    camera->cullingMask = 1u << 3;
    EXPECT_GT(at(frame(), 32, 32).r, 100) << "layer 3 drawn";
}

TEST_F(RenderTest, LayersFollowChangesAfterRegistration) {
    // Layers are looked up once and kept beside the list; a layer set after a
    // renderable registered, or a neighbour leaving, must not leave them stale.
    MeshRenderer& a = box({-2, 0, 0}, Color(1, 0, 0, 1), glm::vec3(1), 1);
    MeshRenderer& b = box({0, 0, 0}, Color(0, 1, 0, 1), glm::vec3(1), 2);
    MeshRenderer& c = box({2, 0, 0}, Color(0, 0, 1, 1), glm::vec3(1), 3);
    auto seen = [&](std::uint32_t mask) {
        camera->cullingMask = mask;
        std::vector<const Mesh*> meshes;
        for (const DrawCommand& d : renderer().collect(*camera, {64, 64})) meshes.push_back(d.mesh);
        return meshes;
    };
    EXPECT_EQ(seen(1u << 2), std::vector<const Mesh*>{b.mesh.get()});
    b.object().setLayer(5);
    EXPECT_TRUE(seen(1u << 2).empty()) << "moved off layer 2";
    EXPECT_EQ(seen(1u << 5), std::vector<const Mesh*>{b.mesh.get()});
    a.setEnabled(false);
    EXPECT_EQ(seen(1u << 3), std::vector<const Mesh*>{c.mesh.get()}) << "after a left";
    a.object().setLayer(3);
    a.setEnabled(true);
    EXPECT_EQ(seen(1u << 3).size(), 2u) << "a back, on c's layer";
    EXPECT_TRUE(seen(0).empty());
    b.object().setLayer(40);  // outside 0..31: no camera draws it
    EXPECT_EQ(seen(~0u).size(), 2u);
}

TEST_F(RenderTest, AFrameCullsAsEachCameraAlone) {
    // The frame's later cameras reject what lies outside their view by the
    // spheres the earlier ones found: they must see what they would see alone,
    // and a renderable moved since the last frame where it is now.
    Object& far = world.create("far camera");
    far.transform().setLocalPosition({0, -5000, -5});
    Camera& farCamera = far.addComponent<Camera>();
    farCamera.depth = 1;
    MeshRenderer& near = box({0, 0, 0}, Color(1, 0, 0, 1));
    box({1, 0, 0}, Color(0, 1, 0, 1));
    box({0, -5000, 0}, Color(0, 0, 1, 1));
    auto meshesOf = [](const std::vector<DrawCommand>& commands) {
        std::vector<const Mesh*> meshes;
        for (const DrawCommand& d : commands) meshes.push_back(d.mesh);
        return meshes;
    };
    for (int frame = 0; frame < 2; ++frame) {
        const auto& perCamera = renderer().collectFrame({64, 64});
        ASSERT_EQ(perCamera.size(), 2u);
        EXPECT_EQ(meshesOf(perCamera[0]), meshesOf(renderer().collect(*camera, {64, 64})));
        EXPECT_EQ(meshesOf(perCamera[1]), meshesOf(renderer().collect(farCamera, {64, 64})));
        EXPECT_EQ(perCamera[0].size(), 2u - frame);
        EXPECT_EQ(perCamera[1].size(), 1u + frame);
        near.transform().setLocalPosition({0, -5000, -2});  // into the far camera's view, in front
    }
    EXPECT_GT(at(frame(), 32, 32).r, 100) << "drawn by the far camera, over the main one";
}

TEST_F(RenderTest, MirroredScaleKeepsFacesOutside) {
    // One mirrored box alone draws from its own buffers; two in a row are
    // merged on the CPU. Both must still show their outside.
    const Color expected(0.4f, 0.2f, 0.08f, 1);
    box({0, 0, 0}, Color(0.5f, 0.25f, 0.1f, 1), {-2, 2, 2});
    expectNear(at(frame(), 32, 32), expected, 3, "alone");
    EXPECT_EQ(renderer().stats().mergedCommands, 0);
    box({3, 0, 0}, Color(0.5f, 0.25f, 0.1f, 1), {-2, 2, -2});
    expectNear(at(frame(), 32, 32), expected, 3, "merged");
    EXPECT_EQ(renderer().stats().mergedCommands, 1);
}

// Glows of two materials, alternating back to front, overlap at the centre;
// `fence`, when set, is a half-transparent quad of its own blend drawn
// between the middle two.
struct GlowRun {
    const char* what;
    BlendMode fence;
    int mergedCommands;
};

class GlowRunTest : public RenderTest, public ::testing::WithParamInterface<GlowRun> {
  protected:
    std::shared_ptr<Material> glow(Color color, BlendMode blend) {
        auto m = std::make_shared<Material>("unlit");
        m->blend = blend;
        m->depthWrite = false;
        m->cull = CullMode::Off;
        m->renderQueue = 3000;
        m->setColor(color);
        return m;
    }
    void quad(float z, std::shared_ptr<Material> material) {
        Object& o = world.create("glow");
        o.transform().setLocalPosition({0, 0, z});
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = MeshBuilder().quad({2, 2}).buildShared();
        r.sharedMaterial = std::move(material);
    }
};

TEST_P(GlowRunTest, AdditiveDrawsMergeByMaterialWhereOrderCannotShow) {
    // Additive light adds up the same in any order, so the four glows draw
    // as one call a material; a fence of any other blend keeps them apart.
    environment->ambientSky = environment->ambientGround = Color::black();
    camera->clear = CameraClear::SolidColor;
    camera->background = Color::black();
    auto red = glow(Color(0.25f, 0, 0, 1), BlendMode::Additive);
    auto green = glow(Color(0, 0.25f, 0, 1), BlendMode::Additive);
    quad(4, red);
    quad(3, green);
    if (GetParam().fence != BlendMode::Additive)
        quad(2.5f, glow(Color(0, 0, 0.5f, 0.5f), GetParam().fence));
    quad(2, red);
    quad(1, green);
    const Rgb centre = at(frame(), 32, 32);
    EXPECT_EQ(renderer().stats().mergedCommands, GetParam().mergedCommands) << GetParam().what;
    if (GetParam().fence == BlendMode::Additive) {
        expectNear(centre, Color(0.5f, 0.5f, 0, 1), 2, GetParam().what);
    } else {
        // The blue fence covers the back half of the glows only.
        EXPECT_GT(centre.b, 40) << GetParam().what;
        EXPECT_GT(centre.r, centre.b / 2) << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(Blends, GlowRunTest,
                         ::testing::Values(GlowRun{"no fence", BlendMode::Additive, 2},
                                           GlowRun{"alpha fence", BlendMode::Alpha, 0},
                                           GlowRun{"premultiplied fence", BlendMode::Premultiplied,
                                                   0}));

TEST_F(RenderTest, RenderTextureCameraFeedsAMaterial) {
    // A camera into a texture sees a red box in the upper half of its view
    // over green; the screen camera shows that texture on a quad.
    Object& rtCam = world.create("rt camera");
    rtCam.transform().setLocalPosition({100, 0, -5});
    auto& offscreen = rtCam.addComponent<Camera>();
    offscreen.depth = -1;
    offscreen.clear = CameraClear::SolidColor;
    offscreen.background = Color(0, 1, 0, 1);
    offscreen.targetTexture = Texture::renderTarget(32, 32);
    box({100, 1, 0}, Color(1, 0, 0, 1), {4, 1.5f, 1});

    Object& screen = world.create("screen");
    screen.transform().setLocalPosition({0, 0, 0});
    auto& quad = screen.addComponent<MeshRenderer>();
    quad.mesh = MeshBuilder().quad({6, 6}).buildShared();
    quad.sharedMaterial = world.service<MaterialLibrary>().get("unlit");
    quad.material().setMainTexture(offscreen.targetTexture);

    PixelImage image = frame();
    Rgb top = at(image, 32, 22), bottom = at(image, 32, 42);
    EXPECT_GT(top.r, 200) << "the texture's top shows at the quad's top";
    EXPECT_LT(top.g, 60);
    EXPECT_GT(bottom.g, 200);
    EXPECT_LT(bottom.r, 60);
    EXPECT_EQ(renderer().stats().cameras, 2);
}

TEST_F(RenderTest, OverlayDrawsInSortingOrderAndClips) {
    camera->orthographic = true;
    camera->orthographicSize = 32;  // one world unit per pixel of a 64 x 64 target
    camera->clear = CameraClear::SolidColor;
    camera->background = Color::black();
    auto quad = std::make_shared<Mesh>(MeshBuilder().quad({40, 40}).build());
    auto& library = world.service<MaterialLibrary>();
    auto red = std::make_shared<Material>(*library.get("ui"));
    red->setColor(Color(1, 0, 0, 1));
    auto blue = std::make_shared<Material>(*library.get("ui"));
    blue->setColor(Color(0, 0, 1, 1));

    Object& ui = world.create("ui");
    auto& source = ui.addComponent<CommandSource>();
    DrawCommand top;  // handed over first, but sorts last
    top.mesh = quad.get();
    top.material = blue.get();
    top.overlay = true;
    top.sortingOrder = 2;
    top.model = glm::translate(glm::mat4(1), {8, 0, 0});
    top.clip = glm::vec4(0, 0, 64, 32);  // lower half of the target only
    DrawCommand under = top;
    under.material = red.get();
    under.sortingOrder = 1;
    under.model = glm::translate(glm::mat4(1), {-8, 0, 0});
    under.clip.reset();
    source.commands = {top, under};

    PixelImage image = frame();
    Rgb overlap = at(image, 32, 40);  // lower half, both quads
    EXPECT_GT(overlap.b, 200) << "higher sorting order on top";
    EXPECT_LT(overlap.r, 60);
    Rgb clipped = at(image, 32, 20);  // upper half: blue is clipped away
    EXPECT_GT(clipped.r, 200);
    EXPECT_LT(clipped.b, 60);
    Rgb outside = at(image, 50, 20);  // only blue would reach here, and it is clipped
    EXPECT_LT(outside.r + outside.g + outside.b, 30);
}

TEST_F(RenderTest, SameMaterialDrawsMerge) {
    auto mesh = MeshBuilder().box(glm::vec3(0.3f)).buildShared();
    auto& library = world.service<MaterialLibrary>();
    for (int i = 0; i < 20; ++i) {
        Object& o = world.create("piece");
        o.transform().setLocalPosition({(i % 5) - 2.f, (i / 5) - 2.f, 0});
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = mesh;
        r.sharedMaterial = library.get(i % 2 ? "lit" : "unlit");
    }
    frame();
    const RenderStats& s = renderer().stats();
    EXPECT_EQ(s.commands, 20);
    EXPECT_EQ(s.drawCalls, 3) << "the sky, then one call per material";
    EXPECT_EQ(s.triangles, 1 + 20 * 12);
}

TEST_F(RenderTest, ScreenshotAndBlurCaptureReadTheFrame) {
    box({0, 0, 20}, Color(1, 0, 0, 1), glm::vec3(20));  // fills the view
    frame(54, 96);
    std::string path = (std::filesystem::temp_directory_path() / "qv_render_shot.png").string();
    ASSERT_TRUE(renderer().saveScreenshotPng(path, 27, 48));
    auto shot = loadImage(path);
    std::remove(path.c_str());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 27);
    EXPECT_EQ(shot->height, 48);
    EXPECT_GT(at(*shot, 13, 24).r, 100);

    auto blurred = renderer().captureBlurred();
    ASSERT_NE(blurred, nullptr);
    EXPECT_EQ(blurred->width(), 54 / 4);
    EXPECT_TRUE(blurred->isRenderTarget());
    // Shown full screen, the capture is the red of the frame it was taken from.
    Object& backdrop = world.create("backdrop");
    auto& quad = backdrop.addComponent<MeshRenderer>();
    quad.mesh = MeshBuilder().quad({100, 100}).buildShared();
    quad.sharedMaterial = std::make_shared<Material>("ui");
    quad.sharedMaterial->depthTest = false;
    quad.sharedMaterial->renderQueue = 4000;
    quad.sharedMaterial->setMainTexture(blurred);
    backdrop.transform().setLocalPosition({0, 0, -4});
    Rgb shown = at(frame(54, 96), 27, 48);
    EXPECT_GT(shown.r, 150);
    EXPECT_LT(shown.g, 60);
}

TEST_F(RenderTest, BlurCaptureIsTheUprightWorldWithoutOverlayCameras) {
    // The main camera sees red over the upper part of its view and green
    // below; an overlay camera drawn after it would paint everything blue.
    camera->isMain = true;
    camera->clear = CameraClear::SolidColor;
    camera->background = Color(0, 1, 0, 1);
    box({0, 8, 20}, Color(1, 0, 0, 1), {40, 12, 1});
    Object& overlayObject = world.create("overlay camera");
    auto& overlay = overlayObject.addComponent<Camera>();
    overlay.depth = 5;
    overlay.clear = CameraClear::SolidColor;
    overlay.background = Color(0, 0, 1, 1);
    overlay.cullingMask = 0;
    ASSERT_GT(at(frame(64, 128), 32, 20).b, 200) << "the overlay covers the frame";

    auto blurred = renderer().captureBlurred();
    ASSERT_NE(blurred, nullptr);
    EXPECT_EQ(blurred->width(), 64 / 4);
    EXPECT_EQ(blurred->height(), 128 / 4);

    // Shown on a quad that fills a camera of its own, the capture keeps its
    // top at the top and holds no overlay.
    camera->setEnabled(false);
    overlay.setEnabled(false);
    Object& viewer = world.create("viewer");
    viewer.transform().setLocalPosition({1000, 0, -5});
    auto& view = viewer.addComponent<Camera>();
    view.orthographic = true;
    view.orthographicSize = 10;
    Object& screen = world.create("screen");
    screen.transform().setLocalPosition({1000, 0, 0});
    auto& quad = screen.addComponent<MeshRenderer>();
    quad.mesh = MeshBuilder().quad({10, 20}).buildShared();
    quad.sharedMaterial = world.service<MaterialLibrary>().get("unlit");
    quad.material().setMainTexture(blurred);
    PixelImage shown = frame(64, 128);
    Rgb top = at(shown, 32, 20), bottom = at(shown, 32, 110);
    EXPECT_GT(top.r, 150);
    EXPECT_LT(top.g + top.b, 60);
    EXPECT_GT(bottom.g, 200);
    EXPECT_LT(bottom.r + bottom.b, 60);
}

TEST_F(RenderTest, MainTextureScaleAndOffsetMoveTheTexture) {
    // Two texels, red then green, repeating; the quad fills the middle of the view.
    auto texture = std::make_shared<Texture>(2, 1);
    texture->pixels() = {255, 0, 0, 255, 0, 255, 0, 255};
    texture->filter = TextureFilter::Nearest;
    texture->wrap = TextureWrap::Repeat;
    Object& screen = world.create("screen");
    auto& quad = screen.addComponent<MeshRenderer>();
    quad.mesh = MeshBuilder().quad({6, 6}).buildShared();
    quad.sharedMaterial = world.service<MaterialLibrary>().get("unlit");
    quad.material().setMainTexture(texture);
    auto sides = [&] {
        PixelImage image = frame();
        return std::pair{at(image, 20, 32), at(image, 44, 32)};
    };
    auto isRed = [](Rgb c) { return c.r > 200 && c.g < 60; };
    auto isGreen = [](Rgb c) { return c.g > 200 && c.r < 60; };

    auto [a, b] = sides();  // unset: the texture as it is, one texel a side
    ASSERT_TRUE((isRed(a) && isGreen(b)) || (isGreen(a) && isRed(b)));
    const bool redFirst = isRed(a);

    quad.material().setVector("_MainTex_ST", {1, 1, 0.5f, 0});  // half a width on
    auto [c, d] = sides();
    EXPECT_EQ(isRed(c), !redFirst);
    EXPECT_EQ(isRed(d), redFirst);

    quad.material().setVector("_MainTex_ST", {0, 1, 0.75f, 0});  // every u reads 0.75
    auto [e, f] = sides();
    EXPECT_TRUE(isGreen(e) && isGreen(f));
}

}  // namespace
}  // namespace qv
