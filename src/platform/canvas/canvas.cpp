/*
 * Sizes a canvas for the screen and turns the tree under it into draw commands. prepareFrame()
 * sets the scale and rectangle of a root canvas and puts it before its camera; collect() then
 * walks the tree, gathers the graphics into one mesh and cuts that into batches, with other
 * renderables drawn in between. A nested canvas takes scale, size and camera from its root, and
 * also its sorting unless it overrides that. Meshes and materials are cached on the canvas, since
 * the draw commands point to them.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/canvas_walk.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/layout_system.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/sorting_layers.h"
#include "platform/canvas/ui_nodes.h"
#include "platform/canvas/ui_screen.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

namespace {

// Rectangles are x, y, width, height, and no value means unclipped. (0, 0, 100, 100) with (50, 20,
// 100, 100) gives (50, 20, 50, 80).
std::optional<glm::vec4> intersectPixels(const std::optional<glm::vec4>& a,
                                         const std::optional<glm::vec4>& b) {
    if (!a) return b;
    if (!b) return a;
    glm::vec2 lo = glm::max(glm::vec2(*a), glm::vec2(*b));
    glm::vec2 hi =
        glm::min(glm::vec2(a->x + a->z, a->y + a->w), glm::vec2(b->x + b->z, b->y + b->w));
    // Rectangles that don't meet would give a negative size; this makes it zero.
    hi = glm::max(hi, lo);
    return glm::vec4(lo, hi - lo);
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

// A name with a negative id falls back to layer 0.
void Canvas::setSortingLayerName(std::string_view name) {
    int id = sorting_layers::idOf(name);
    sortingLayer = id < 0 ? 0 : id;
}

std::string Canvas::sortingLayerName() const {
    return sorting_layers::nameOf(sortingLayer);
}

// The nearest enabled canvas above this one. Disabled canvases are skipped, so what lies under
// them belongs to the next one up, and a canvas can become a root when its parent is disabled.
Canvas* Canvas::parentCanvas() const {
    auto& nodes = UiNodes::of(world());
    for (Object* o = object().parent(); o; o = o->parent())
        if (UiNode* n = nodes.find(o); n && n->canvas && n->canvas->enabled()) return n->canvas;
    return nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* c = const_cast<Canvas*>(this);
    while (Canvas* p = c->parentCanvas()) c = p;
    return c;
}

// Climbs to the first canvas that overrides sorting or is the root, and takes its value.
int Canvas::effectiveSortingLayer() const {
    if (overrideSorting || isRootCanvas()) return sortingLayer;
    return parentCanvas()->effectiveSortingLayer();
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    return parentCanvas()->effectiveSortingOrder();
}

// Read from the root because prepareFrame() leaves the field at 1 on nested canvases.
float Canvas::scaleFactor() const {
    return rootCanvas()->scaleFactor_;
}

glm::vec2 Canvas::size() const {
    return RectTransform::of(rootCanvas()->object()).rect().size;
}

Camera* Canvas::camera() const {
    return rootCanvas()->worldCamera.get();
}

void Canvas::onCreate() {
    RectTransform::of(object());
    // parentCanvas() finds canvases through this node entry, so it has to be set before canvases
    // below look upwards.
    UiNodes::of(world()).at(object()).canvas = this;
}

void Canvas::onEnable() {
    Renderable::onEnable();
    world().service<LayoutSystem>().addCanvas(*this);
    // Remembers the registration so that onDisable() and onDestroy() between them remove the
    // canvas only once.
    registered_ = true;
    // Gives the canvas its scale and size at once, without waiting for the next frame's
    // preparation.
    prepareFrame();
}

void Canvas::onDisable() {
    Renderable::onDisable();
    if (registered_) world().service<LayoutSystem>().removeCanvas(*this);
    registered_ = false;
}

void Canvas::onDestroy() {
    if (registered_) world().service<LayoutSystem>().removeCanvas(*this);
    registered_ = false;
    auto& nodes = UiNodes::of(world());
    // The node is cleared only if it still names this canvas, so another canvas registered there
    // in the meantime keeps its entry.
    if (UiNode* node = nodes.find(&object()); node && node->canvas == this) {
        node->canvas = nullptr;
        nodes.release(object());
    }
}

// Copies settings only. Registration, scale, meshes and cached materials belong to one instance,
// and the copy builds its own.
std::unique_ptr<Component> Canvas::clone() const {
    auto c = std::make_unique<Canvas>();
    c->renderMode = renderMode;
    c->worldCamera = worldCamera;
    c->planeDistance = planeDistance;
    c->overrideSorting = overrideSorting;
    c->sortingLayer = sortingLayer;
    c->sortingOrder = sortingOrder;
    return c;
}

void Canvas::prepareFrame() {
    RectTransform& rt = RectTransform::of(object());
    // Nested and world-space canvases keep the rectangle and transform they were given; only a
    // root canvas in another mode is fitted to the screen.
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) {
        rt.setDrivenByCanvas(false);
        scaleFactor_ = 1;
        return;
    }
    rt.setDrivenByCanvas(true);
    glm::vec2 screen = world().service<UiScreen>().pixelSize();
    auto* scaler = object().getComponent<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->scaleFor(screen) : 1;
    // Written as a negation so that NaN is caught along with zero and negative values, before the
    // division below.
    if (!(scaleFactor_ > 0)) scaleFactor_ = 1;
    rt.setPivot({0.5f, 0.5f});
    // The size is in canvas units: a 1920 x 1080 screen at scale 2 gives 960 x 540.
    rt.setSizeDelta(screen / scaleFactor_);
    // Comes after the size is set, because the world scale is worked out from the rectangle's
    // height.
    placeBeforeCamera();
}

// Scales the canvas so that its height fills the camera's view at planeDistance. With
// orthographicSize 5 the view is 10 high, so a canvas 1000 units high gets scale 0.01. The same
// factor goes on all axes, so nothing is stretched. Without a camera the transform stays as it is.
void Canvas::placeBeforeCamera() {
    Camera* cam = worldCamera.get();
    if (!cam) return;
    const Transform& ct = cam->transform();
    float height = RectTransform::of(object()).rect().size.y;
    if (height <= 0) return;
    float worldHeight = cam->orthographic
                            ? 2 * cam->orthographicSize
                            : 2 * planeDistance * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
    transform().setPosition(ct.position() + ct.forward() * planeDistance);
    transform().setRotation(ct.rotation());
    transform().setLocalScale(glm::vec3(worldHeight / height));
}

Mesh& Canvas::nextMesh() const {
    // One mesh per collect in a frame: the renderer may hold the draws of one
    // camera while it collects for the next.
    std::uint64_t pass = world().service<LayoutSystem>().passCount();
    // A new layout pass makes the meshes of the last one free for reuse. Each is held by its own
    // pointer, so growing the list doesn't move a mesh that a draw command refers to.
    if (pass != meshPass_) {
        meshPass_ = pass;
        meshesUsed_ = 0;
    }
    if (meshesUsed_ == meshes_.size()) {
        meshes_.push_back(std::make_unique<Mesh>());
        meshes_.back()->dynamic = true;
        meshes_.back()->name = "canvas:" + object().name();
    }
    return *meshes_[meshesUsed_++];
}

// One material per shader and texture pair, so graphics that share both get the same pointer and
// can be batched in collect().
const Material* Canvas::materialFor(const char* shader,
                                    const std::shared_ptr<Texture>& texture) const {
    auto key = std::make_pair(std::string(shader), texture.get());
    MaterialEntry& e = materials_[key];
    if (!e.material) {
        e.material = std::make_unique<Material>(shader);
        e.material->blend = BlendMode::Alpha;
        e.material->cull = CullMode::Off;
        e.material->depthWrite = false;
        // With no depth test or write, what covers what depends on draw order alone.
        e.material->depthTest = false;
        e.material->renderQueue = 3000;
        e.material->name = std::string("canvas ") + shader;
        e.material->setMainTexture(texture);
    }
    // Age is counted in collects, not frames. An entry last used at collect 100 survives the sweep
    // at 1024 and is dropped at 1280.
    e.lastUsed = collects_;
    return e.material.get();
}

void Canvas::collect(DrawContext& context) const {
    // A nested canvas that doesn't override sorting is drawn by the canvas above it, so it adds
    // nothing here.
    if (!isActiveAndEnabled() || (!isRootCanvas() && !overrideSorting)) return;
    ++collects_;
    Mesh& mesh = nextMesh();
    mesh.vertices.clear();
    mesh.indices.clear();
    const CameraView& cam = context.camera;
    const glm::mat4 canvasToWorld = transform().localToWorld();
    const glm::mat4 toClip = cam.projection * cam.view * canvasToWorld;
    const int layer = effectiveSortingLayer();
    const int order = effectiveSortingOrder();
    // Canvases of equal sorting draw one after the other, in the order they
    // were enabled, not interleaved.
    const auto& all = world().service<LayoutSystem>().canvases();
    auto rank = static_cast<std::uint32_t>(std::find(all.begin(), all.end(), this) - all.begin());
    // The rank takes the upper 12 bits and the draw number the lower 20: rank 2 starts at 2097152,
    // with room for 1048576 draws before rank 3.
    std::uint32_t sequence = (rank & 0xfffu) << 20;
    std::size_t firstCommand = context.out.size();

    // Scissors are in target pixels; the camera may draw into part of it.
    glm::vec2 viewOrigin(0), viewSize(cam.targetWidth, cam.targetHeight);
    if (cam.viewport.z > 0 && cam.viewport.w > 0) {
        viewOrigin = glm::vec2(cam.viewport.x, cam.viewport.y);
        viewSize = glm::vec2(cam.viewport.z, cam.viewport.w);
    }
    // The upright box around the four projected corners. A rotated clip area therefore becomes the
    // larger rectangle that encloses it.
    auto toPixels = [&](const UiRect& r) {
        glm::vec2 lo(1e30f), hi(-1e30f);
        glm::vec2 corners[4] = {r.min, {r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}};
        for (glm::vec2 p : corners) {
            glm::vec4 c = toClip * glm::vec4(p, 0, 1);
            float w = std::abs(c.w) > 1e-12f ? c.w : 1e-12f;
            glm::vec2 px = viewOrigin + (glm::vec2(c) / w * 0.5f + 0.5f) * viewSize;
            lo = glm::min(lo, px);
            hi = glm::max(hi, px);
        }
        return glm::vec4(lo, glm::max(hi - lo, glm::vec2(0)));
    };

    struct Open {
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        std::optional<glm::vec4> clip;
        std::uint32_t first = 0;
        bool open = false;
    } batch;
    // Emits the indices added since the batch was opened: first 12 with 30 in the mesh gives a
    // count of 18. The sequence number rises with each command, which keeps tree order.
    auto flush = [&] {
        if (!batch.open) return;
        batch.open = false;
        auto count = static_cast<std::uint32_t>(mesh.indices.size()) - batch.first;
        if (count == 0) return;
        DrawCommand cmd;
        cmd.mesh = &mesh;
        cmd.material = batch.material;
        cmd.model = canvasToWorld;
        cmd.firstIndex = batch.first;
        cmd.indexCount = count;
        cmd.overlay = true;
        cmd.sortingLayer = layer;
        cmd.sortingOrder = order;
        cmd.sequence = sequence++;
        cmd.clip = batch.clip;
        context.out.push_back(cmd);
    };

    std::optional<UiRect> lastClip;
    std::optional<glm::vec4> lastClipPixels;
    UiMesh scratch;
    auto visit = [&](Object& o, const CanvasWalkState& s, UiNode* node) {
        // An empty clip area returns false, while an object on a layer the camera doesn't draw
        // returns true: its layer says nothing about its children's.
        if (s.clip && (s.clip->size.x <= 0 || s.clip->size.y <= 0)) return false;
        bool visible = (cam.cullingMask >> (o.layer() & 31)) & 1u;
        if (!visible) return true;
        // Neighbours mostly share a clip, so the projection to pixels is redone only when it
        // changes.
        if (s.clip != lastClip) {
            lastClip = s.clip;
            lastClipPixels = s.clip ? std::optional<glm::vec4>(toPixels(*s.clip)) : std::nullopt;
        }
        if (!node) return true;
        for (Graphic* g : node->graphics) {
            if (g->destroyed() || !g->enabled()) continue;
            float alpha = s.alpha * g->tint.a;
            if (alpha <= 0) continue;
            // Tested before buildMesh(), so graphics outside the clip cost no mesh work.
            if (s.clip && !s.clip->overlaps(boundsInCanvas(s.toCanvas, g->rectTransform().rect())))
                continue;
            g->buildMesh(scratch);
            if (scratch.indices.empty()) continue;
            Color mul(g->tint.r, g->tint.g, g->tint.b, alpha);
            // Taken before the vertices are appended: with 40 already in the mesh, the graphic's
            // index 3 becomes 43.
            auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const Vertex& v : scratch.vertices) {
                Vertex w = v;
                // Moving vertices into canvas space here lets graphics with different transforms
                // share one draw; the command's model matrix does the rest.
                w.position = glm::vec3(s.toCanvas * glm::vec4(v.position, 1));
                w.color = v.color * mul;
                mesh.vertices.push_back(w);
            }
            if (scratch.parts.empty())
                scratch.parts.push_back(
                    {0, static_cast<std::uint32_t>(scratch.indices.size()), nullptr});
            for (const UiMeshPart& part : scratch.parts) {
                std::shared_ptr<Texture> tex = part.texture ? part.texture : g->mainTexture();
                const Material* mat =
                    g->material ? g->material.get() : materialFor(g->shaderName(), tex);
                // Only neighbours in tree order are merged, since reordering would change what
                // covers what. Textures A, B, A make three draws.
                if (!batch.open || batch.material != mat || batch.texture != tex.get() ||
                    batch.clip != lastClipPixels) {
                    flush();
                    batch = {mat, tex.get(), lastClipPixels,
                             static_cast<std::uint32_t>(mesh.indices.size()), true};
                }
                for (std::uint32_t i = 0; i < part.indexCount; ++i)
                    mesh.indices.push_back(base + scratch.indices[part.firstIndex + i]);
            }
        }
        for (Renderable* r : node->renderables) {
            if (!r->isActiveAndEnabled()) continue;
            // Closes the batch so that graphics visited earlier get lower sequence numbers than
            // this renderable and stay beneath it.
            flush();
            std::vector<DrawCommand> draws;
            DrawContext inner{cam, draws};
            r->collect(inner);
            for (DrawCommand& d : draws) {
                d.overlay = true;
                d.sortingLayer = layer;
                d.sortingOrder = order;
                d.sequence = sequence++;
                // The renderable's own clip is kept and narrowed by the canvas's.
                d.clip = intersectPixels(d.clip, lastClipPixels);
                context.out.push_back(d);
            }
        }
        return true;
    };
    // Mirrors the check at the top: a nested canvas with its own sorting collects for itself and
    // would otherwise be drawn twice.
    walkCanvas(*this, visit, [](Canvas& nested) { return !nested.overrideSorting; });
    // The last batch is still open after the walk and has to be emitted before the draws are
    // counted.
    flush();
    mesh.touch();
    lastDrawCount_ = static_cast<int>(context.out.size() - firstCommand);
    lastVertexCount_ = static_cast<int>(mesh.vertices.size());

    // Forget materials of textures no longer drawn.
    if (collects_ % 256 == 0)
        std::erase_if(materials_, [&](auto& e) { return e.second.lastUsed + 1024 < collects_; });
}

}  // namespace qv
