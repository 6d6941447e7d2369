#pragma once
// Draws a world: every enabled camera in depth order into the frame (or its
// target texture). Per camera: clear, collect the draws of every enabled
// renderable whose layer the camera sees, then opaque draws front to back,
// transparent ones back to front and overlay (UI) draws in their own order,
// clipped. Consecutive draws with the same material merge into one call.
//
// The frame is drawn offscreen at render scale (with multisampling where the
// device has it) and then shown letterboxed in the window; screenshots and
// blur captures read that frame.
//
// Made per world on first use (world.service<Renderer>()); it touches the GPU
// only in the calls that draw or read, which need a current context.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int4.hpp>

#include "platform/base/color.h"
#include "platform/render/draw_command.h"
#include "platform/render/environment.h"
#include "platform/render/frame_culls.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_stats.h"
#include "platform/scene/world_service.h"

namespace qv {

class Camera;
class Light;
class Renderable;
class Texture;
class World;

// Where a frame goes.
struct FrameTarget {
    glm::ivec2 drawableSize{0};  // window framebuffer, pixels
    glm::ivec4 viewport{0};      // the picture inside it: x, y, width, height, origin bottom-left
    bool present = true;         // false: draw the frame only (driver, headless, tests)
};

struct RenderSettings {
    float renderScale = 1;  // frame pixels per window pixel, 0.25 .. 1
    int msaaSamples = 4;    // multisampling of the frame; clamped to the device, 0 or 1 for none
    Color letterbox = Color::black();
};

struct BlurOptions {
    int downsample = 4;  // the capture is this many times smaller than the frame
    int passes = 2;      // each a horizontal and a vertical Gaussian
};

// The light, fog and sky one camera pass sees.
struct SceneLighting {
    glm::vec3 lightDirection{0.3f, 0.8f, -0.5f};  // towards the light, normalized
    Color lightColor = Color::white();
    float lightIntensity = 1;
    Color ambientSky;
    Color ambientGround;
    EnvironmentSettings environment;
};

class Renderer : public WorldService {
  public:
    explicit Renderer(World& world);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }

    // Draws every camera into the frame and, when target.present, shows the
    // frame in the window's default framebuffer. The caller swaps buffers.
    void renderFrame(const FrameTarget& target);
    // Draws the frame at this size without showing it.
    void renderOffscreen(glm::ivec2 size);
    // Pixels the cameras drew into last frame.
    glm::ivec2 frameSize() const { return frameSize_; }
    const RenderStats& stats() const { return stats_; }

    // The last frame.
    PixelImage readPixels();
    // The last frame scaled to width x height, as an opaque PNG.
    bool saveScreenshotPng(const std::string& path, int width, int height);

    // Draws the scene as it now stands and returns a blurred copy, a render
    // target texture (upright, like every texture) to show behind a window.
    // Through a given camera only that camera is drawn; without one, the
    // world: every camera up to the main camera's depth, so that the UI
    // cameras above it (the windows, the backdrop showing the capture) stay
    // out of the picture. The capture has the size of the last frame, or of
    // the reference screen before the first one.
    std::shared_ptr<Texture> captureBlurred(const Camera* through = nullptr,
                                            const BlurOptions& options = {});
    // Whether a drawing context is current, so that frames and captures can be made.
    static bool canDraw();

    // Scene lists, kept by the components themselves.
    void addRenderable(Renderable& renderable);
    void removeRenderable(Renderable& renderable);
    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);
    void addLight(Light& light);
    void removeLight(Light& light);
    void addEnvironment(Environment& environment);
    void removeEnvironment(Environment& environment);

    // Enabled cameras in drawing order (depth, then age).
    std::vector<Camera*> cameras() const;
    Camera* mainCamera() const;
    const std::vector<Renderable*>& renderables() const { return renderables_; }
    SceneLighting lighting() const;

    // What a camera would be handed by the renderables it sees, unsorted. Needs
    // no GPU: tests and picking use it.
    std::vector<DrawCommand> collect(const Camera& camera, glm::ivec2 targetSize) const;
    // What each enabled camera would be handed this frame, in drawing order,
    // every camera at the target size: the CPU side of a frame, culled as a
    // frame is (benchmarks). The lists are kept, as a frame keeps its own,
    // and valid until the next call.
    const std::vector<std::vector<DrawCommand>>& collectFrame(glm::ivec2 targetSize) const;
    CameraView viewOf(const Camera& camera, glm::ivec2 targetSize) const;

  private:
    struct Gpu;
    // `culls`, when given, holds the spheres of this frame's earlier cameras.
    void collectInto(const Camera& camera, const CameraView& view, std::vector<DrawCommand>& out,
                     FrameCulls* culls = nullptr) const;
    void drawCameras(const std::vector<const Camera*>& list);
    // The cameras a blur capture draws (captureBlurred).
    std::vector<const Camera*> captureCameras(const Camera* through) const;
    void drawCamera(const Camera& camera);
    void uploadFrameBlock(const Camera& camera, const CameraView& view);
    void clearCamera(const Camera& camera);
    bool prepareFrame(glm::ivec2 size);
    void resolveFrame();

    // The layer bit (1 << layer, 0 outside 0..31) of each renderable, in the
    // order of renderables_, so that a camera skips the layers it does not see
    // without touching their objects. Looked up again after any layer change.
    const std::vector<std::uint32_t>& layerBits() const;

    World* world_;
    RenderSettings settings_;
    RenderStats stats_;
    glm::ivec2 frameSize_{0};
    std::vector<Renderable*> renderables_;
    mutable std::vector<std::uint32_t> layerBits_;
    mutable std::uint64_t layerVersion_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Environment*> environments_;
    std::unique_ptr<Gpu> gpu_;
    mutable FrameCulls frameCulls_;  // for the cameras of the frame being drawn
    mutable std::vector<std::vector<DrawCommand>> frameCommands_;  // collectFrame's
};

}  // namespace qv
