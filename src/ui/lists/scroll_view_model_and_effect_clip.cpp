/*
 * Works in two stages: switching shaders queues each affected renderer in modelMaterials, and a
 * pass one frame later measures the view, gives the queued materials the area and empties the
 * queue. GetArea starts that pass. Its size fields must be set before CalculateArea runs, since
 * that method reads mHeight.
 */
#include "ui/lists/scroll_view_model_and_effect_clip.h"

#include <string>

#include "platform/canvas/canvas_scaler.h"
#include "platform/render/shader_sources.h"
#include "platform/scene/object.h"

namespace qv::game {
namespace {

constexpr float kUnbounded = 10000;  // x extent of the area: clipping is vertical only

// The material a particle system draws with, made its own first so that the
// area reaches this system alone.
Material* particleMaterial(ParticleSystem& ps) {
    if (!ps.look.material) {
        const Material* shared = ps.material();
        if (!shared) return nullptr;
        ps.look.material = std::make_shared<Material>(*shared);
    }
    return ps.look.material.get();
}

// A material whose shader has no clipping variant keeps its shader; switchUnder still queues it,
// so it receives the area all the same.
void useClipShader(Material& m) {
    std::string clip = m.shader() + ScrollViewModelAndEffectClip::kClipSuffix;
    if (findShader(clip)) m.setShader(clip);
}

}  // namespace

void ScrollViewModelAndEffectClip::onCreate() {
    // Without a canvas found here, each area pass ends before it measures anything.
    if (auto* scaler = object().getComponentInParent<CanvasScaler>())
        mCanvas = scaler->object().getComponent<Canvas>();
    GetArea(true);
}

void ScrollViewModelAndEffectClip::GetArea(bool needSetAllShader) {
    // An inactive component starts no pass, so renderers queued by then wait for a later call.
    if (!object().activeInHierarchy() || !isActiveAndEnabled()) return;
    startRoutine(*this, areaPass(needSetAllShader));
}

void ScrollViewModelAndEffectClip::SetShaderAndSetArea(Object* obj) {
    if (!obj) return;
    SetShader(obj);
    GetArea(false);
}

void ScrollViewModelAndEffectClip::SetAllShader() {
    switchUnder(object());
}

void ScrollViewModelAndEffectClip::SetShader(Object* obj) {
    if (obj) switchUnder(*obj);
}

void ScrollViewModelAndEffectClip::switchUnder(Object& root) {
    std::vector<MeshRenderer*> meshes;
    root.getComponentsInChildren(meshes, true);
    for (MeshRenderer* m : meshes) {
        if (!m->currentMaterial()) continue;
        useClipShader(m->material());
        modelMaterials.push_back({m, {}});
    }
    std::vector<ParticleSystem*> systems;
    root.getComponentsInChildren(systems, true);
    for (ParticleSystem* ps : systems) {
        Material* m = particleMaterial(*ps);
        if (!m) continue;
        useClipShader(*m);
        modelMaterials.push_back({{}, ps});
    }
}

// Needs mHeight in world units. With mHeight 200, y 100 and pivot y 0.25 the area runs from 100 -
// 50 = 50 up to 100 + 150 = 250.
glm::vec4 ScrollViewModelAndEffectClip::CalculateArea(glm::vec3 position, glm::vec2 pivot) const {
    return {-kUnbounded, position.y - pivot.y * mHeight, kUnbounded,
            position.y + (1 - pivot.y) * mHeight};
}

Routine ScrollViewModelAndEffectClip::areaPass(bool needSetAllShader) {
    // Position and size are read after the wait, and renderers queued during it are served by the
    // same pass.
    co_await nextFrame();
    if (needSetAllShader) SetAllShader();
    Canvas* canvas = mCanvas.get();
    RectTransform* rect = scrollViewArea.get();
    // Leaving here keeps modelMaterials filled, so a later pass can still serve them.
    if (!canvas || !rect) co_return;
    // The x scale serves both axes: a 600 by 400 rectangle at scale 0.5 gives mWidth 300 and
    // mHeight 200.
    m_canvasScale = canvas->transform().localScale().x;
    glm::vec2 size = rect->rect().size;
    mWidth = size.x * m_canvasScale;
    mHeight = size.y * m_canvasScale;
    area_ = CalculateArea(rect->transform().position(), rect->pivot());
    for (WaitingMaterial& w : modelMaterials) {
        if (MeshRenderer* m = w.mesh.get())
            m->material().setVector("_Area", area_);
        else if (ParticleSystem* ps = w.particles.get())
            if (Material* pm = particleMaterial(*ps)) pm->setVector("_Area", area_);
    }
    // A later pass reaches just what is queued after this; materials already served keep the area
    // they were given.
    modelMaterials.clear();
}

std::unique_ptr<Component> ScrollViewModelAndEffectClip::clone() const {
    auto c = std::make_unique<ScrollViewModelAndEffectClip>();
    c->scrollViewArea = scrollViewArea;
    return c;
}

}  // namespace qv::game
