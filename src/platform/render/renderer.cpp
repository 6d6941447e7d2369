/*
 * Draws a world's cameras into an off-screen frame with OpenGL ES 3 and copies that frame to the
 * window. Components register here; for each camera in rising depth order the renderer uploads the
 * frame block, clears, collects draw commands, sorts them, plans them into as few calls as it can
 * and submits those. A multisampled frame is resolved before it is presented, read back or
 * blurred. Pictures are stored top row first, so projection, rectangles and winding are all
 * flipped to match. Gpu remembers the GL state it last set, and code that changes that state
 * directly must update the memory or call forgetState().
 */
#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/culling.h"
#include "platform/render/gl_device.h"
#include "platform/render/image_io.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_context.h"
#include "platform/render/renderable.h"
#include "platform/render/shader_sources.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

// Draws whose meshes span at most this many vertices may be merged into one
// call; their vertices are moved into world space on the CPU each frame.
constexpr std::size_t kMergeVertexLimit = 2048;
// A render queue of 2499 still goes to the opaque list; 2500 is the first that goes to the
// transparent one.
constexpr int kTransparentQueue = 2500;

// std140 mirror of the shaders' "Frame" block.
struct FrameBlock {
    // Nothing but mat4 and vec4 here: std140 then adds no padding and the C++ layout matches, 2 x
    // 64 + 13 x 16 = 336 bytes. A vec3 or a lone float could shift what follows it. Keep the order
    // the same as in the shaders.
    glm::mat4 viewProj;
    glm::mat4 invViewProj;
    glm::vec4 cameraPos;
    glm::vec4 lightDir;
    glm::vec4 lightColor;
    glm::vec4 ambientSky;
    glm::vec4 ambientGround;
    glm::vec4 fogColor;
    glm::vec4 fogParams;
    glm::vec4 skyTop;
    glm::vec4 skyHorizon;
    glm::vec4 skyBottom;
    glm::vec4 skyParams;
    glm::vec4 sunColor;
    glm::vec4 skyMiddle;
};

// Removes the first match and keeps the others in order, which matters because lighting() reads
// the back of its lists. An item that is not there changes nothing.
template <class T>
void eraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

// Rectangle in GL window coordinates of a bottom-left rectangle on a target
// that is stored top row first (every target the renderer draws into).
glm::ivec4 toStored(const glm::ivec4& r, int targetHeight) {
    // On a target 100 high, a rectangle at y 10 with height 20 lands at 100 - 10 - 20 = 70.
    // Applying it twice gives the first rectangle back.
    return {r.x, targetHeight - r.y - r.w, r.z, r.w};
}

// Rectangles are x, y, width, height. Ones that don't meet give size 0 and not a negative one: x 0
// to 10 against 20 to 30 gives max(0, 10 - 20) = 0. submit() relies on this to drop the draw, and
// GL refuses negative scissor sizes.
glm::ivec4 intersect(const glm::ivec4& a, const glm::ivec4& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// An exact test. A matrix that is off by a rounding error takes the general path, which costs more
// but draws the same.
bool isIdentity(const glm::mat4& m) {
    return m == glm::mat4(1);
}

// One collected draw with what sorting and merging need.
struct Item {
    // Points into Gpu::commands, so that vector must not grow or be cleared between sort() and the
    // end of submit().
    const DrawCommand* command;
    const gl::Program* program;
    int materialId;  // first-seen order of the material this pass
    float depth;     // view distance of the mesh's centre
    std::uint32_t order;
    std::uint32_t first, count;  // index range
};

// One draw call of the plan: a run of merged items from the stream buffer, or
// a single item from its mesh's own buffers.
struct Call {
    // Points into one of the three sorted lists, which must therefore stay untouched until
    // submit() is through.
    const Item* item;  // the first item (state, own-buffer draws)
    bool stream = false;
    std::uint32_t first = 0, count = 0;  // stream index range
    int merged = 1;
};

}  // namespace

// GL objects of the frame plus the scratch lists and the state memory. With multisampling the
// cameras draw into the msaa buffers and frameTexture receives the resolved picture; without it
// they draw straight into frameTexture, with frameDepth beside it. The names mean something only
// in the context whose generation is stored here.
struct Renderer::Gpu {
    std::uint32_t generation = 0;
    glm::ivec2 size{0};
    int samples = 0;
    unsigned msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
    unsigned frameFbo = 0, frameTexture = 0, frameDepth = 0;
    // Scratch reused every pass.
    std::vector<DrawCommand> commands;
    // Pass scratch is cleared and not freed, so its memory serves the next camera.
    std::vector<Item> opaque, transparent, overlay;
    std::vector<Vertex> streamVertices;
    std::vector<std::uint32_t> streamIndices;
    std::vector<Call> calls;
    std::unordered_map<const Material*, int> materialIds;
    // Render state as last set.
    unsigned program = 0;
    // Uniforms are skipped only if pointer and version both match, so a material whose version has
    // moved on is sent again.
    const Material* material = nullptr;
    std::uint64_t materialVersion = 0;
    // -1 stands for unknown. It equals no real value, so the next draw sets the state whatever GL
    // holds.
    int blend = -1, cull = -1, frontFace = -1, depthTest = -1, depthWrite = -1;
    glm::ivec4 scissor{-1};

    ~Gpu() { destroy(); }
    // GL names are small numbers that a new context hands out again. Deleting old ones there could
    // hit somebody else's objects, hence the check on the generation as well as on a living
    // context.
    bool owned() const { return renderContextAlive() && generation == renderContextGeneration(); }
    void destroy() {
        // Names from a lost context are left alone here; prepareFrame() forgets them.
        if (!owned()) return;
        if (msaaFbo) glDeleteFramebuffers(1, &msaaFbo);
        if (msaaColor) glDeleteRenderbuffers(1, &msaaColor);
        if (msaaDepth) glDeleteRenderbuffers(1, &msaaDepth);
        if (frameFbo) glDeleteFramebuffers(1, &frameFbo);
        if (frameTexture) glDeleteTextures(1, &frameTexture);
        if (frameDepth) glDeleteRenderbuffers(1, &frameDepth);
        // Zeroed names make a second destroy() harmless and tell prepareFrame() and readPixels()
        // that there is no frame.
        msaaFbo = msaaColor = msaaDepth = frameFbo = frameTexture = frameDepth = 0;
    }
    unsigned drawFbo() const { return samples > 1 ? msaaFbo : frameFbo; }
    // One camera pass: sort the collected commands, plan the calls (merging
    // neighbours into the stream buffer) and submit them.
    void sort(const CameraView& view, gl::Device& device);
    void append(const Item& item);
    void plan(const std::vector<Item>& items, RenderStats& stats);
    void applyMaterial(const gl::Program& program, const Material& material, gl::Device& device,
                       RenderStats& stats);
    void submit(const glm::ivec4& viewport, int targetHeight, gl::Device& device,
                RenderStats& stats);
    // Needed wherever GL state was, or may have been, changed past this memory. Without it a draw
    // would skip a state change that GL still needs.
    void forgetState() {
        program = 0;
        material = nullptr;
        blend = cull = frontFace = depthTest = depthWrite = -1;
        scissor = glm::ivec4(-1);
    }
};

// Touches no GL, so a Renderer can be built before there is a context; buffers come with the first
// prepareFrame().
Renderer::Renderer(World& world) : world_(&world), gpu_(std::make_unique<Gpu>()) {}
// Defined here because destroying the unique_ptr needs the complete Gpu type.
Renderer::~Renderer() = default;

// ---- scene lists -----------------------------------------------------------

namespace {

// Layer 5 gives bit value 32. A layer outside 0 to 31 gives 0, which matches no culling mask, so
// such an object is not drawn by any camera; it also avoids an undefined shift.
std::uint32_t layerBit(const Renderable& r) {
    int layer = r.object().layer();
    return layer < 0 || layer > 31 ? 0u : 1u << layer;
}

}  // namespace

// renderables_ and layerBits_ run in parallel: entry i of one belongs to entry i of the other, so
// both change together. Adding a renderable twice is ignored, or it would be drawn twice.
void Renderer::addRenderable(Renderable& r) {
    if (std::find(renderables_.begin(), renderables_.end(), &r) != renderables_.end()) return;
    renderables_.push_back(&r);
    layerBits_.push_back(layerBit(r));
}
void Renderer::removeRenderable(Renderable& r) {
    auto it = std::find(renderables_.begin(), renderables_.end(), &r);
    if (it == renderables_.end()) return;
    // Goes first, while the iterator still gives the index; erasing from renderables_ invalidates
    // it.
    layerBits_.erase(layerBits_.begin() + (it - renderables_.begin()));
    renderables_.erase(it);
}

// Recomputes all the bits when the world's layer version has moved and otherwise hands back the
// cached ones, so the collect loop tests a plain array and need not visit the objects of skipped
// layers.
const std::vector<std::uint32_t>& Renderer::layerBits() const {
    if (layerVersion_ != world_->layerVersion()) {
        layerVersion_ = world_->layerVersion();
        for (std::size_t i = 0; i < renderables_.size(); ++i)
            layerBits_[i] = layerBit(*renderables_[i]);
    }
    return layerBits_;
}
// A camera added again keeps its place, which decides the order among cameras of equal depth.
void Renderer::addCamera(Camera& c) {
    if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}
void Renderer::removeCamera(Camera& c) {
    eraseOne(cameras_, &c);
}
// A light added again moves to the back, unlike a camera. lighting() takes the last one, so the
// light added most recently is in force, and removing it brings back the one before.
void Renderer::addLight(Light& l) {
    eraseOne(lights_, &l);
    lights_.push_back(&l);
}
void Renderer::removeLight(Light& l) {
    eraseOne(lights_, &l);
}
// Same rule as for lights: the environment added last wins.
void Renderer::addEnvironment(Environment& e) {
    eraseOne(environments_, &e);
    environments_.push_back(&e);
}
void Renderer::removeEnvironment(Environment& e) {
    eraseOne(environments_, &e);
}

// Active cameras in the order they are drawn. The sort is stable, so equal depths keep the order
// in which the cameras were added.
std::vector<Camera*> Renderer::cameras() const {
    std::vector<Camera*> list;
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled()) list.push_back(c);
    std::stable_sort(list.begin(), list.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return list;
}

// Looks for a camera marked main, then for one that draws to the screen, and takes the lowest
// depth in either case because the list is sorted. Null if neither exists.
Camera* Renderer::mainCamera() const {
    auto list = cameras();
    for (Camera* c : list)
        if (c->isMain) return c;
    for (Camera* c : list)
        if (!c->targetTexture) return c;
    return nullptr;
}

// Combines the last environment with the last light. With no environment the default settings
// stand; with no light the default direction, colour and intensity of SceneLighting do.
SceneLighting Renderer::lighting() const {
    SceneLighting l;
    if (!environments_.empty()) l.environment = environments_.back()->settings;
    l.ambientSky = l.environment.ambientSky;
    l.ambientGround = l.environment.ambientGround;
    if (!lights_.empty()) {
        const Light& light = *lights_.back();
        // Turned around, so the vector points from the scene towards the light.
        l.lightDirection = -glm::normalize(light.transform().forward());
        l.lightColor = light.color;
        l.lightIntensity = light.intensity;
        // The light's ambient comes on top of the environment's. Alpha is not summed but stays the
        // environment's.
        auto add = [](Color a, Color b) { return Color(a.r + b.r, a.g + b.g, a.b + b.b, a.a); };
        l.ambientSky = add(l.ambientSky, light.ambient);
        l.ambientGround = add(l.ambientGround, light.ambient);
    } else {
        l.lightDirection = glm::normalize(l.lightDirection);
    }
    return l;
}

// The camera's viewport is a fraction of the target, counted from the bottom left: (0, 0.5, 1,
// 0.5) on 1080x1920 gives (0, 960, 1080, 960). drawCamera() turns it into stored coordinates
// later.
CameraView Renderer::viewOf(const Camera& camera, glm::ivec2 targetSize) const {
    CameraView view;
    glm::vec2 size(targetSize);
    view.view = camera.viewMatrix();
    view.projection = camera.projectionMatrix(camera.aspect(size));
    view.position = camera.transform().position();
    view.cullingMask = camera.cullingMask;
    view.targetWidth = targetSize.x;
    view.targetHeight = targetSize.y;
    view.viewport = glm::ivec4(
        std::lround(camera.viewport.x * size.x), std::lround(camera.viewport.y * size.y),
        std::lround(camera.viewport.z * size.x), std::lround(camera.viewport.w * size.y));
    view.orthographic = camera.orthographic;
    return view;
}

// Appends to out and leaves clearing to the caller. The cheap tests come first: the layer bit,
// then what culls already knows, and only then the renderable itself. culls may be null, as it is
// for collect().
void Renderer::collectInto(const Camera& camera, const CameraView& view,
                           std::vector<DrawCommand>& out, FrameCulls* culls) const {
    // A camera that sees no layer has nothing to walk.
    if (!camera.cullingMask) return;
    // Every culled renderable of this pass tests against the same planes.
    const FrustumPlanes& planes = frustumPlanes(view);
    DrawContext context{view, out};
    const std::vector<std::uint32_t>& bits = layerBits();
    for (std::size_t i = 0; i < renderables_.size(); ++i) {
        if (!(bits[i] & camera.cullingMask)) continue;
        // culls knows renderables by their index, so renderables_ must not change between
        // frameCulls_.begin() and the last camera that uses it.
        if (culls && culls->outside(i, planes)) continue;
        Renderable* r = renderables_[i];
        if (r->drawnByCanvas || !r->isActiveAndEnabled()) continue;
        // Reset for each renderable; otherwise what one of them reported would be recorded for the
        // next one that reports nothing.
        context.culledBy.reset();
        r->collect(context);
        if (culls && context.culledBy) culls->record(i, *context.culledBy);
    }
}

// Works without GL and without the shared cull memory, so a call stands on its own.
std::vector<DrawCommand> Renderer::collect(const Camera& camera, glm::ivec2 targetSize) const {
    std::vector<DrawCommand> out;
    collectInto(camera, viewOf(camera, targetSize), out);
    return out;
}

// One command list per active camera, in the order of cameras(). The result refers to a member
// that is refilled, so it holds until the next call.
const std::vector<std::vector<DrawCommand>>& Renderer::collectFrame(glm::ivec2 targetSize) const {
    frameCulls_.begin(renderables_.size());
    const std::vector<Camera*> list = cameras();
    frameCommands_.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        frameCommands_[i].clear();
        collectInto(*list[i], viewOf(*list[i], targetSize), frameCommands_[i], &frameCulls_);
    }
    return frameCommands_;
}

// ---- frame -----------------------------------------------------------------

bool Renderer::prepareFrame(glm::ivec2 size) {
    gl::Device* device = gl::Device::get();
    if (!device) {
        log::warn("render: no GPU context, frame skipped");
        return false;
    }
    // A minimised window may ask for 0x0, which would leave the frame buffer incomplete; one pixel
    // is the least.
    size = glm::max(size, glm::ivec2(1));
    Gpu& g = *gpu_;
    if (g.generation != renderContextGeneration()) {
        g.generation = 0;  // the old names died with their context
        // Overwrites the names without deleting them. The temporary's own destructor deletes
        // nothing either, as its generation is 0 and its names are zero.
        g = Gpu();
        g.generation = renderContextGeneration();
    }
    // Asking for 4 samples on a device that offers 2 gives 2. Settings of 0 and 1 both become 0,
    // so there is a single value for "no multisampling" to compare with.
    int samples = std::min(settings_.msaaSamples, device->maxSamples());
    if (samples < 2) samples = 0;
    // The usual case: same size and samples, so the buffers of the last frame serve again, with
    // their old content.
    if (g.size == size && g.samples == samples && g.frameFbo) {
        frameSize_ = size;
        return true;
    }
    g.destroy();
    g.size = size;
    g.samples = samples;

    // The colour is a texture, not a renderbuffer, because the present pass samples it. Linear
    // filtering smooths the picture when renderScale makes it smaller than the window area.
    glGenTextures(1, &g.frameTexture);
    glBindTexture(GL_TEXTURE_2D, g.frameTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &g.frameFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, g.frameFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.frameTexture, 0);
    // Depth goes where the cameras draw. With multisampling frameFbo only receives the resolved
    // colour and needs none.
    if (!samples) {
        glGenRenderbuffers(1, &g.frameDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, g.frameDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  g.frameDepth);
    } else {
        glGenRenderbuffers(1, &g.msaaColor);
        glBindRenderbuffer(GL_RENDERBUFFER, g.msaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glGenRenderbuffers(1, &g.msaaDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, g.msaaDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x,
                                         size.y);
        glGenFramebuffers(1, &g.msaaFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, g.msaaFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  g.msaaColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  g.msaaDepth);
    }
    // Tests the buffer bound last, which is the one cameras draw into: msaaFbo with multisampling,
    // frameFbo without.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("render: frame buffer {}x{} ({} samples) is incomplete", size.x, size.y,
                   samples);
    frameSize_ = size;
    return true;
}

// Must run after the cameras and before anything uses frameFbo or frameTexture. Without
// multisampling the picture is there already.
void Renderer::resolveFrame() {
    Gpu& g = *gpu_;
    if (g.samples < 2) return;
    // The scissor test also cuts blits, and the last draw may have left a small rectangle behind.
    glDisable(GL_SCISSOR_TEST);
    g.scissor = glm::ivec4(-1);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.msaaFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, g.frameFbo);
    // ES 3 resolves samples only between equal rectangles of the same format, which is why both
    // buffers are RGBA8 of one size.
    glBlitFramebuffer(0, 0, g.size.x, g.size.y, 0, 0, g.size.x, g.size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

// The counters start over here, so captures made after this frame add to its figures.
void Renderer::renderFrame(const FrameTarget& target) {
    stats_ = RenderStats{};
    // A viewport of 1080x1920 at scale 0.5 is drawn at 540x960 and stretched when presented. A
    // scale of 0.1 counts as 0.25.
    float scale = std::clamp(settings_.renderScale, 0.25f, 1.0f);
    glm::ivec2 size(std::max(1, static_cast<int>(std::lround(target.viewport.z * scale))),
                    std::max(1, static_cast<int>(std::lround(target.viewport.w * scale))));
    if (!prepareFrame(size)) return;
    // Cameras that draw into textures are in this list too, so one must have a lower depth than
    // the camera that shows its texture to be seen in the same frame.
    auto list = cameras();
    drawCameras({list.begin(), list.end()});
    resolveFrame();
    // Without presenting, the picture waits in the frame buffer for readPixels().
    if (!target.present) return;

    gl::Device& device = *gl::Device::get();
    Gpu& g = *gpu_;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // glClear ignores the viewport but obeys scissor and colour mask, so with these opened the
    // letterbox colour fills the whole window. The viewport set afterwards keeps the picture
    // inside its area.
    glViewport(0, 0, target.drawableSize.x, target.drawableSize.y);
    glClearColor(settings_.letterbox.r, settings_.letterbox.g, settings_.letterbox.b, 1);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(target.viewport.x, target.viewport.y, target.viewport.z, target.viewport.w);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const gl::Program& present = device.present();
    glUseProgram(present.id);
    glUniform4f(present.sourceRect, 0, 0, 1, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.frameTexture);
    glBindVertexArray(device.emptyVao());
    // One triangle covers the whole viewport; the empty vertex array means its corners come from
    // the shader and not from a buffer.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats_.drawCalls;
    ++stats_.triangles;
    // Program, blending, depth and culling were set above behind the cache's back.
    g.forgetState();
}

// renderScale applies here too: asking for 1000x1000 at scale 0.5 leaves a frame of 500x500 to
// read.
void Renderer::renderOffscreen(glm::ivec2 size) {
    FrameTarget target;
    target.drawableSize = size;
    target.viewport = {0, 0, size.x, size.y};
    target.present = false;
    renderFrame(target);
}

// Needs a prepareFrame() that succeeded, since drawCamera() uses the device unchecked. Starts from
// unknown state, because other GL code may have run since the last pass.
void Renderer::drawCameras(const std::vector<const Camera*>& list) {
    gpu_->forgetState();
    frameCulls_.begin(renderables_.size());
    for (const Camera* camera : list) drawCamera(*camera);
    glBindVertexArray(0);
}

// Given a camera, captures that one alone. Otherwise, with the main camera at depth 0, a screen
// camera at depth 10 is left out while a texture camera at depth 10 stays. With no main camera
// nothing is left out.
std::vector<const Camera*> Renderer::captureCameras(const Camera* through) const {
    if (through) return {through};
    std::vector<const Camera*> list;
    const Camera* main = mainCamera();
    for (const Camera* c : cameras()) {
        // Cameras into textures feed the scene (materials, icons) and stay;
        // the screen cameras drawn after the main camera's depth are overlays.
        if (main && !c->targetTexture && c->depth > main->depth) continue;
        list.push_back(c);
    }
    return list;
}

bool Renderer::canDraw() {
    return gl::Device::get() != nullptr;
}

namespace {

// current is the cached mode, which the caller shares with clearCamera(); a mode already set costs
// no GL call.
void setBlend(int& current, BlendMode mode) {
    int m = static_cast<int>(mode);
    if (current == m) return;
    current = m;
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (mode) {
        case BlendMode::Alpha:
            // Alpha has its own factors so that it adds up as coverage: a half clear draw over a
            // solid pixel gives 0.5 + 1 x 0.5 = 1. With the colour factors it would be 0.25 + 0.5
            // = 0.75, leaving the target partly transparent.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            // Adds colour and leaves the target's alpha alone.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Premultiplied:
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Opaque:
            break;
    }
}

// The pass is drawn upside down into a top-row-first target, which turns the
// screen winding of every triangle around: front faces are then the
// counter-clockwise ones unless the model mirrors them once more.
int frontFaceFor(bool mirrored) {
    return mirrored ? GL_CW : GL_CCW;
}

// The order number settles every tie, so std::sort, which isn't stable, still gives the same
// sequence for the same commands.
bool opaqueBefore(const Item& a, const Item& b) {
    const Material& ma = *a.command->material;
    const Material& mb = *b.command->material;
    if (ma.renderQueue != mb.renderQueue) return ma.renderQueue < mb.renderQueue;
    // Grouped by program and material so that neighbours merge, then front to back.
    if (a.program != b.program) return a.program->id < b.program->id;
    // Compares first-seen numbers and not addresses, so the order doesn't change from run to run
    // with memory layout.
    if (a.materialId != b.materialId) return a.materialId < b.materialId;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.order < b.order;
}

// Queue, sorting layer and sorting order come before distance: a draw on layer 1 at distance 50
// still goes over one on layer 0 at distance 5.
bool transparentBefore(const Item& a, const Item& b) {
    const DrawCommand& ca = *a.command;
    const DrawCommand& cb = *b.command;
    if (ca.material->renderQueue != cb.material->renderQueue)
        return ca.material->renderQueue < cb.material->renderQueue;
    if (ca.sortingLayer != cb.sortingLayer) return ca.sortingLayer < cb.sortingLayer;
    if (ca.sortingOrder != cb.sortingOrder) return ca.sortingOrder < cb.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;  // back to front
    return a.order < b.order;
}

// Adding light to the frame gives the same picture in any order, so a run of
// additive draws that leave depth alone need not keep back to front: grouped
// by material, the scenery's glows that alternate in depth merge into a few
// calls instead of one each.
bool orderFree(const Item& item) {
    const Material& m = *item.command->material;
    return m.blend == BlendMode::Additive && !m.depthWrite;
}

// Expects the list sorted by transparentBefore(). Four additive draws with materials A, B, A, B
// become A, A, B, B, which plan() can turn into two calls instead of four. Any draw that isn't
// order free ends the run, so nothing moves across it.
void groupOrderFreeRuns(std::vector<Item>& items) {
    auto begin = items.begin();
    while (begin != items.end()) {
        if (!orderFree(*begin)) {
            ++begin;
            continue;
        }
        const int queue = begin->command->material->renderQueue;
        // A run also ends where the queue changes, so grouping keeps the queues in sequence.
        auto end = std::find_if(begin, items.end(), [queue](const Item& item) {
            return !orderFree(item) || item.command->material->renderQueue != queue;
        });
        // Within a material the draws keep back to front.
        std::stable_sort(begin, end, [](const Item& a, const Item& b) {
            if (a.program != b.program) return a.program->id < b.program->id;
            return a.materialId < b.materialId;
        });
        begin = end;
    }
}

// Overlays ignore depth and render queue. Sorting layer and order decide, then the sequence number
// given with the command, then the order of collection.
bool overlayBefore(const Item& a, const Item& b) {
    const DrawCommand& ca = *a.command;
    const DrawCommand& cb = *b.command;
    if (ca.sortingLayer != cb.sortingLayer) return ca.sortingLayer < cb.sortingLayer;
    if (ca.sortingOrder != cb.sortingOrder) return ca.sortingOrder < cb.sortingOrder;
    if (ca.sequence != cb.sequence) return ca.sequence < cb.sequence;
    return a.order < b.order;
}

// Counts the vertices of the whole mesh, even if the command draws a part: 2048 may merge, 2049
// may not. Dynamic meshes may at any size.
bool mergeable(const Item& item) {
    const Mesh& mesh = *item.command->mesh;
    return mesh.dynamic || mesh.vertices.size() <= kMergeVertexLimit;
}

// Materials compare by address, so two with equal values still split a run. Clip must match as
// well, since a call has one scissor rectangle.
bool sameState(const Item& a, const Item& b) {
    return a.command->material == b.command->material && a.program == b.program &&
           a.command->clip == b.command->clip;
}

}  // namespace

// Turns the commands into items, drops those with nothing to draw, and fills and sorts the three
// lists. The items point back into commands.
void Renderer::Gpu::sort(const CameraView& view, gl::Device& device) {
    opaque.clear();
    transparent.clear();
    overlay.clear();
    materialIds.clear();
    std::uint32_t order = 0;
    for (const DrawCommand& c : commands) {
        if (!c.mesh || !c.material || c.mesh->indices.empty()) continue;
        auto total = static_cast<std::uint32_t>(c.mesh->indices.size());
        if (c.firstIndex >= total) continue;
        // A count of 0 means up to the end, and one that runs over is cut. Of 12 indices starting
        // at 6, counts 0 and 9 both give 6. The check above keeps the subtraction from wrapping.
        std::uint32_t count =
            c.indexCount ? std::min(c.indexCount, total - c.firstIndex) : total - c.firstIndex;
        // Whole triangles only: a count of 5 becomes 3, and 2 becomes 0 and is dropped.
        count -= count % 3;
        if (!count) continue;
        // The first material gets 0, the next new one 1; a material seen before keeps its number
        // because emplace() doesn't overwrite.
        auto [it, fresh] = materialIds.emplace(c.material, static_cast<int>(materialIds.size()));
        // View space looks down negative z, so -centre.z grows with distance. One depth per mesh:
        // large or crossing meshes are sorted by their centres.
        glm::vec4 centre = view.view * c.model * glm::vec4(c.mesh->bounds().center(), 1);
        Item item{&c,         &device.program(c.material->shader()),
                  it->second, -centre.z,
                  order++,    c.firstIndex,
                  count};
        // Asked first, so an overlay command stays an overlay whatever its material's queue.
        if (c.overlay)
            overlay.push_back(item);
        else if (c.material->renderQueue < kTransparentQueue)
            opaque.push_back(item);
        else
            transparent.push_back(item);
    }
    std::sort(opaque.begin(), opaque.end(), opaqueBefore);
    std::sort(transparent.begin(), transparent.end(), transparentBefore);
    groupOrderFreeRuns(transparent);
    std::sort(overlay.begin(), overlay.end(), overlayBefore);
}

// Copies an item's vertices into the stream in world space and its indices after them, shifted to
// match. sort() has made sure that the count is a multiple of 3 and not 0.
void Renderer::Gpu::append(const Item& item) {
    const DrawCommand& c = *item.command;
    const Mesh& mesh = *c.mesh;
    // Copies just the span of vertices the indices use. With indices 100 to 103 and 50 vertices
    // already streamed, four are copied and index 102 becomes 102 - 100 + 50 = 52.
    std::uint32_t lo = UINT32_MAX, hi = 0;
    for (std::uint32_t i = item.first; i < item.first + item.count; ++i) {
        lo = std::min(lo, mesh.indices[i]);
        hi = std::max(hi, mesh.indices[i]);
    }
    if (hi >= mesh.vertices.size()) return;  // a broken mesh draws nothing
    auto base = static_cast<std::uint32_t>(streamVertices.size());
    if (isIdentity(c.model)) {
        streamVertices.insert(streamVertices.end(), mesh.vertices.begin() + lo,
                              mesh.vertices.begin() + hi + 1);
    } else {
        // The inverse transpose keeps normals square to the surface under uneven scaling. It
        // doesn't keep their length.
        glm::mat3 normal = glm::inverseTranspose(glm::mat3(c.model));
        for (std::uint32_t v = lo; v <= hi; ++v) {
            Vertex out = mesh.vertices[v];
            out.position = glm::vec3(c.model * glm::vec4(out.position, 1));
            out.normal = normal * out.normal;
            streamVertices.push_back(out);
        }
    }
    // A mirroring model turns the winding around; turn it back here.
    bool mirrored = glm::determinant(glm::mat3(c.model)) < 0;
    for (std::uint32_t i = item.first; i + 2 < item.first + item.count; i += 3) {
        std::uint32_t a = mesh.indices[i] - lo + base;
        std::uint32_t b = mesh.indices[i + 1] - lo + base;
        std::uint32_t d = mesh.indices[i + 2] - lo + base;
        streamIndices.push_back(a);
        // A merged call can mix mirrored and plain models but has a single front face setting, and
        // submit() takes stream calls as not mirrored. Swapping the last two corners makes that
        // true.
        streamIndices.push_back(mirrored ? d : b);
        streamIndices.push_back(mirrored ? b : d);
    }
}

// Joins neighbours and never reorders, so the sorted order holds. Three matching items in a row
// become one call with merged 3 and add 2 to mergedCommands. All lists of a pass share the stream,
// so calls keep offsets into it.
void Renderer::Gpu::plan(const std::vector<Item>& items, RenderStats& stats) {
    std::size_t i = 0;
    while (i < items.size()) {
        std::size_t j = i + 1;
        if (mergeable(items[i]))
            while (j < items.size() && mergeable(items[j]) && sameState(items[i], items[j])) ++j;
        if (j - i == 1) {
            // A lone item draws from its mesh's own buffers, which saves moving its vertices on
            // the CPU.
            calls.push_back({&items[i], false, 0, 0, 1});
        } else {
            Call call{&items[i], true, static_cast<std::uint32_t>(streamIndices.size()), 0,
                      static_cast<int>(j - i)};
            for (std::size_t k = i; k < j; ++k) append(items[k]);
            // Measured and not summed from the items, because append() may skip one. It can come
            // out as 0, which submit() checks for.
            call.count = static_cast<std::uint32_t>(streamIndices.size()) - call.first;
            calls.push_back(call);
            stats.mergedCommands += static_cast<int>(j - i - 1);
        }
        i = j;
    }
}

// Sends just what differs from the remembered state. Neighbours that share a material therefore
// cost few GL calls, which is what the sorting prepares for.
void Renderer::Gpu::applyMaterial(const gl::Program& program, const Material& m, gl::Device& device,
                                  RenderStats& stats) {
    if (this->program != program.id) {
        glUseProgram(program.id);
        this->program = program.id;
        // Uniform values belong to a program, so after a switch the material must be sent again
        // even if it was the last one used.
        material = nullptr;
    }
    if (material != &m || materialVersion != m.version()) {
        for (const gl::MaterialUniform& u : program.uniforms) {
            switch (u.kind) {
                case gl::UniformKind::Float:
                    // A value the material doesn't set falls back to the program's own, so nothing
                    // is left over from the material before.
                    glUniform1f(u.location, m.getFloat(u.name, u.fallback.x));
                    break;
                case gl::UniformKind::Vec4:
                    glUniform4fv(u.location, 1, glm::value_ptr(m.getVector(u.name, u.fallback)));
                    break;
                case gl::UniformKind::Sampler: {
                    auto texture = m.getTexture(u.name);
                    glActiveTexture(GL_TEXTURE0 + u.unit);
                    // With no texture set, the white one is bound; otherwise the sampler would
                    // read whatever the last material left on that unit.
                    glBindTexture(GL_TEXTURE_2D, texture ? device.texture(*texture, stats)
                                                         : device.whiteTexture());
                    break;
                }
            }
        }
        glActiveTexture(GL_TEXTURE0);
        // A negative location means the program has no such uniform. Additive draws set it to 1:
        // fading to a fog colour would add that colour to the picture, while black adds nothing.
        if (program.fogToBlack >= 0)
            glUniform1f(program.fogToBlack, m.blend == BlendMode::Additive ? 1.f : 0.f);
        material = &m;
        materialVersion = m.version();
    }
    setBlend(blend, m.blend);
    int test = m.depthTest ? 1 : 0;
    if (depthTest != test) {
        // With the test off GL writes no depth either, whatever the mask below says.
        test ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        depthTest = test;
    }
    int write = m.depthWrite ? 1 : 0;
    if (depthWrite != write) {
        glDepthMask(write ? GL_TRUE : GL_FALSE);
        depthWrite = write;
    }
    int mode = static_cast<int>(m.cull);
    if (cull != mode) {
        if (m.cull == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(m.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
        cull = mode;
    }
}

// Draws the calls in their planned order. The stream must have been uploaded before, and the frame
// block and frame buffer must be in place.
void Renderer::Gpu::submit(const glm::ivec4& viewport, int targetHeight, gl::Device& device,
                           RenderStats& stats) {
    unsigned boundVao = 0;
    for (const Call& call : calls) {
        const Item& item = *call.item;
        const DrawCommand& c = *item.command;
        const gl::Program& p = *item.program;
        applyMaterial(p, *c.material, device, stats);

        // Stream calls had their winding corrected in append(); a mesh drawn from its own buffers
        // needs the front face switched instead.
        bool mirrored = !call.stream && glm::determinant(glm::mat3(c.model)) < 0;
        int front = frontFaceFor(mirrored);
        if (frontFace != front) {
            glFrontFace(static_cast<GLenum>(front));
            frontFace = front;
        }
        glm::ivec4 rect = viewport;
        // Clip rectangles count from the bottom left of the target, so they are flipped before
        // they are cut to the camera's viewport.
        if (c.clip) {
            glm::ivec4 clip(std::lround(c.clip->x), std::lround(c.clip->y), std::lround(c.clip->z),
                            std::lround(c.clip->w));
            rect = intersect(viewport, toStored(clip, targetHeight));
        }
        // Clipped away entirely: no draw and no count, and the mesh isn't uploaded for it.
        if (rect.z <= 0 || rect.w <= 0) continue;
        if (scissor != rect) {
            glScissor(rect.x, rect.y, rect.z, rect.w);
            scissor = rect;
        }

        // Merged calls are in world space already; single ones carry their model.
        glm::mat4 model = call.stream ? glm::mat4(1) : c.model;
        // Stream calls carry their own index range; the others take it from the item, into the
        // mesh's index buffer.
        std::uint32_t first = call.first, count = call.count;
        unsigned vao = device.streamVao();
        if (!call.stream) {
            vao = device.mesh(*c.mesh, stats).vao;
            first = item.first;
            count = item.count;
        }
        if (boundVao != vao) glBindVertexArray(boundVao = vao);
        if (p.model >= 0) glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
        if (p.normalMatrix >= 0)
            glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE,
                               glm::value_ptr(glm::inverseTranspose(glm::mat3(model))));
        if (!count) continue;
        // The offset is in bytes and an index takes 4, so first 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * 4));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(count / 3);
    }
    glBindVertexArray(0);
}

// Must come before the camera's clear and draws, which use the values. The buffer is filled anew
// for each camera, as the view differs.
void Renderer::uploadFrameBlock(const Camera& camera, const CameraView& view) {
    // The stored image is upside down, and so is the projection.
    const glm::mat4 flipY = glm::scale(glm::mat4(1), glm::vec3(1, -1, 1));
    // The flip comes last, after projection, and negates y in clip space. The inverse below is
    // taken from the flipped matrix, so both describe the stored picture.
    glm::mat4 viewProj = flipY * view.projection * view.view;
    SceneLighting l = lighting();
    const EnvironmentSettings& env = l.environment;
    FrameBlock block;
    block.viewProj = viewProj;
    block.invViewProj = glm::inverse(viewProj);
    // The fourth number tells the shaders whether the camera is orthographic, in which case its
    // position gives no view direction.
    block.cameraPos = glm::vec4(view.position, camera.orthographic ? 1.f : 0.f);
    block.lightDir = glm::vec4(l.lightDirection, l.lightIntensity);
    block.lightColor = l.lightColor.vec4();
    block.ambientSky = l.ambientSky.vec4();
    block.ambientGround = l.ambientGround.vec4();
    block.fogColor = env.effectiveFogColor().vec4();
    // Fog needs both the environment and the camera to allow it.
    block.fogParams = glm::vec4(env.fogStart, env.fogEnd, env.fog && camera.fog ? 1.f : 0.f, 0);
    block.skyTop = env.skyTop.vec4();
    block.skyHorizon = env.skyHorizon.vec4();
    block.skyBottom = env.skyBottom.vec4();
    block.skyParams =
        glm::vec4(env.skyExponent, env.sunSize, static_cast<float>(world_->time().time), -1.0f);
    block.sunColor = env.sunColor.vec4();
    // Alpha becomes a plain switch: 0.3 is sent as 1, and 0 stays 0.
    block.skyMiddle = glm::vec4(env.skyMiddle.r, env.skyMiddle.g, env.skyMiddle.b,
                                env.skyMiddle.a > 0 ? 1.f : 0.f);
    // Binding the block also makes this the current uniform buffer, the one glBufferData fills on
    // the next line.
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlockBinding, gl::Device::get()->frameBlock());
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

// Expects drawCamera() to have set the scissor to the viewport, which keeps the clear from wiping
// what other cameras drew beside it.
void Renderer::clearCamera(const Camera& camera) {
    Gpu& g = *gpu_;
    // glClear obeys the write masks. The last draw may have turned depth writes off, and the depth
    // would then stay uncleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    g.depthWrite = 1;
    switch (camera.clear) {
        // The sky triangle covers all the colour, so only depth is cleared. It is drawn without
        // depth test, and the state set for it is noted in the cache for the draws that follow.
        case CameraClear::Sky: {
            glClear(GL_DEPTH_BUFFER_BIT);
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_BLEND);
            glDisable(GL_CULL_FACE);
            g.depthTest = 0;
            g.blend = static_cast<int>(BlendMode::Opaque);
            g.cull = static_cast<int>(CullMode::Off);
            gl::Device& device = *gl::Device::get();
            glUseProgram(device.skyClear().id);
            g.program = device.skyClear().id;
            g.material = nullptr;
            glBindVertexArray(device.emptyVao());
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glBindVertexArray(0);
            ++stats_.drawCalls;
            ++stats_.triangles;
            break;
        }
        case CameraClear::SolidColor:
            glClearColor(camera.background.r, camera.background.g, camera.background.b,
                         camera.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        // Keeps the colour of earlier cameras and forgets their depth, so this camera draws on top
        // of them.
        case CameraClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        // Keeps depth too, so this camera's draws can be hidden by what earlier ones drew.
        case CameraClear::Nothing:
            break;
    }
}

// One full camera pass into the frame, or into the camera's own texture, whose size then replaces
// the frame's for viewport and aspect.
void Renderer::drawCamera(const Camera& camera) {
    gl::Device& device = *gl::Device::get();
    Gpu& g = *gpu_;

    unsigned fbo = g.drawFbo();
    glm::ivec2 targetSize = g.size;
    if (camera.targetTexture) {
        gl::TextureObject& rt = device.renderTarget(*camera.targetTexture, stats_);
        fbo = rt.framebuffer;
        targetSize = {rt.width, rt.height};
    }
    CameraView view = viewOf(camera, targetSize);
    glm::ivec4 viewport = toStored(view.viewport, targetSize.y);
    // A viewport that rounds to nothing ends the pass before anything is cleared, collected or
    // counted.
    if (viewport.z <= 0 || viewport.w <= 0) return;
    ++stats_.cameras;

    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    g.scissor = viewport;
    uploadFrameBlock(camera, view);
    clearCamera(camera);

    g.commands.clear();
    // Passes the cull memory that the cameras of this frame share.
    collectInto(camera, view, g.commands, &frameCulls_);
    stats_.commands += static_cast<int>(g.commands.size());
    g.sort(view, device);

    // Runs of neighbours with the same material, program and clip go through
    // the stream buffer as one call.
    g.streamVertices.clear();
    // Cleared once for all three lists, since they fill the same stream.
    g.streamIndices.clear();
    g.calls.clear();
    // The order of these three is the order of drawing: opaque first, then transparent over it,
    // then overlays.
    g.plan(g.opaque, stats_);
    g.plan(g.transparent, stats_);
    g.plan(g.overlay, stats_);
    // After all planning, so one upload covers the pass, and before submit(), which draws from it.
    if (!g.streamIndices.empty()) device.uploadStream(g.streamVertices, g.streamIndices);
    g.submit(viewport, targetSize.y, device, stats_);
}

// ---- reading the frame -----------------------------------------------------

PixelImage Renderer::readPixels() {
    PixelImage image;
    Gpu& g = *gpu_;
    // An empty image if there is no device, no frame yet, or a frame that belongs to an earlier
    // context.
    if (!gl::Device::get() || !g.frameFbo || !g.owned()) return image;
    image.width = g.size.x;
    image.height = g.size.y;
    // Four bytes a pixel. The cast comes first so that the product is computed in size_t and not
    // in int.
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    // Reads the resolved buffer, as glReadPixels can't read a multisampled one.
    glBindFramebuffer(GL_FRAMEBUFFER, g.frameFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The frame is stored top row first, as the image wants it.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

// Saves the last frame drawn, resized to the asked size. False if there is none or the file can't
// be written.
bool Renderer::saveScreenshotPng(const std::string& path, int width, int height) {
    PixelImage frame = readPixels();
    if (frame.pixels.empty()) return false;
    // Blending leaves varying alpha in the frame; at 255 throughout, the picture doesn't turn
    // transparent in a viewer.
    for (std::size_t i = 3; i < frame.pixels.size(); i += 4) frame.pixels[i] = 255;
    PixelImage scaled = resizeImage(frame, width, height);
    return writePng(path, scaled);
}

// Draws the world again into the frame buffer, shrinks it and blurs the small copy. The frame's
// old content is lost, so a screenshot must be read before this. Null without a GPU context.
std::shared_ptr<Texture> Renderer::captureBlurred(const Camera* through,
                                                  const BlurOptions& options) {
    // The size of the last frame, so its buffers can be used again, or 1080x1920 if none was drawn
    // yet.
    glm::ivec2 size = frameSize_.x > 0 ? frameSize_ : glm::ivec2(1080, 1920);
    if (!prepareFrame(size)) return nullptr;
    gl::Device& device = *gl::Device::get();
    // What the last frame drew over the world must not show through where
    // the captured cameras keep the old picture.
    glBindFramebuffer(GL_FRAMEBUFFER, gpu_->drawFbo());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawCameras(captureCameras(through));
    resolveFrame();
    Gpu& g = *gpu_;

    int down = std::max(1, options.downsample);
    // 1080x1920 with downsample 4 gives 270x480. Neither side falls below 1.
    glm::ivec2 small = glm::max(g.size / down, glm::ivec2(1));
    auto result = Texture::renderTarget(small.x, small.y);
    result->name = "blur capture";
    auto scratch = Texture::renderTarget(small.x, small.y);
    gl::TextureObject& out = device.renderTarget(*result, stats_);
    gl::TextureObject& tmp = device.renderTarget(*scratch, stats_);

    // Halve step by step so that every frame pixel counts, then blur.
    glDisable(GL_SCISSOR_TEST);
    unsigned source = g.frameFbo;
    glm::ivec2 sourceSize = g.size;
    // Holds the steps in between until the function ends, as each is the source of the next blit.
    std::vector<std::shared_ptr<Texture>> chain;
    // Stops while the source is still at least twice the goal, leaving the final blit to finish.
    // From 1080 to 135 the steps are 540 and 270, then 135. One linear blit over the whole way
    // would skip most pixels.
    while (sourceSize.x / 2 >= small.x * 2 && sourceSize.y / 2 >= small.y * 2) {
        glm::ivec2 half = sourceSize / 2;
        chain.push_back(Texture::renderTarget(half.x, half.y));
        gl::TextureObject& step = device.renderTarget(*chain.back(), stats_);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, step.framebuffer);
        glBlitFramebuffer(0, 0, sourceSize.x, sourceSize.y, 0, 0, half.x, half.y,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        source = step.framebuffer;
        sourceSize = half;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, out.framebuffer);
    glBlitFramebuffer(0, 0, sourceSize.x, sourceSize.y, 0, 0, small.x, small.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);

    const gl::Program& blur = device.blur();
    glUseProgram(blur.id);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, small.x, small.y);
    glBindVertexArray(device.emptyVao());
    glActiveTexture(GL_TEXTURE0);
    // Each pass blurs sideways into tmp and then upwards back into out, so the picture ends in out
    // whatever the number of passes, and at least one is made. The step is one texel: 1/270 across
    // for a width of 270.
    for (int pass = 0; pass < std::max(1, options.passes); ++pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, tmp.framebuffer);
        glBindTexture(GL_TEXTURE_2D, out.texture);
        glUniform2f(blur.step, 1.0f / small.x, 0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindFramebuffer(GL_FRAMEBUFFER, out.framebuffer);
        glBindTexture(GL_TEXTURE_2D, tmp.texture);
        glUniform2f(blur.step, 0, 1.0f / small.y);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        stats_.drawCalls += 2;
        stats_.triangles += 2;
    }
    glBindVertexArray(0);
    // The blur set program, blending, depth and culling directly, so the cache no longer matches
    // GL.
    g.forgetState();
    return result;
}

}  // namespace qv
