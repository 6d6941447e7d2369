/*
 * Ties a drawable to its world: it is listed in its object's node from creation to destruction,
 * but watched by the layout system only while enabled. Each poll turns size changes and the dirty
 * flag into onVerticesDirty, while buildMesh and the tint fade work independently of that.
 */
#include "platform/canvas/graphic.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/layout_system.h"
#include "platform/canvas/mesh_modifier.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_nodes.h"
#include "platform/render/texture_loader.h"
#include "platform/scene/game_time.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::of(object());
}

Canvas* Graphic::canvas() const {
    auto& nodes = UiNodes::of(world());
    for (const Object* o = &object(); o; o = o->parent())
        if (UiNode* n = nodes.find(o); n && n->canvas) return n->canvas;
    return nullptr;
}

std::shared_ptr<Texture> Graphic::mainTexture() const {
    return whiteTexture();
}

void Graphic::onCreate() {
    RectTransform::of(object());
    UiNodes::of(world()).at(object()).graphics.push_back(this);
}

void Graphic::onEnable() {
    world().service<LayoutSystem>().addWatch(*this, *this);
}

void Graphic::onDisable() {
    world().service<LayoutSystem>().removeWatch(*this);
}

void Graphic::onDestroy() {
    auto& nodes = UiNodes::of(world());
    if (UiNode* node = nodes.find(&object())) {
        std::erase(node->graphics, this);
        nodes.release(object());
    }
}

// Modifiers run in component order, each on the mesh the previous one left.
void Graphic::buildMesh(UiMesh& out) {
    out.clear();
    populateMesh(out);
    for (auto& c : object().components()) {
        if (c->destroyed() || !c->enabled()) continue;
        if (auto* m = dynamic_cast<MeshModifier*>(c.get())) m->modifyMesh(out, *this);
    }
}

void Graphic::crossFadeTint(const Color& target, float seconds) {
    if (seconds <= 0) {
        tint = target;
        fadeDuration_ = 0;
        return;
    }
    // Starts from the current tint, so a fade that interrupts another continues without a jump.
    fadeFrom_ = tint;
    fadeTo_ = target;
    fadeDuration_ = seconds;
    fadeElapsed_ = 0;
}

void Graphic::onStep() {
    if (fadeDuration_ <= 0) return;
    fadeElapsed_ += time().unscaledDeltaTime;
    // With a 0.2 s fade, 0.05 s gives t = 0.25; from 1 on, the exact target is stored and the fade
    // stops.
    float t = fadeElapsed_ / fadeDuration_;
    if (t >= 1) {
        tint = fadeTo_;
        fadeDuration_ = 0;
    } else {
        tint = lerp(fadeFrom_, fadeTo_, t);
    }
}

bool Graphic::pollLayoutChange() {
    bool layoutChanged = layoutInputsChanged();
    unsigned v = rectTransform().sizeVersion();
    if (v != lastSizeVersion_ || verticesDirty_ || layoutChanged) {
        lastSizeVersion_ = v;
        // Cleared before the event, so a listener that calls setVerticesDirty is served at the
        // next poll. A size change alone raises the event but returns false.
        verticesDirty_ = false;
        onVerticesDirty.invoke(world());
    }
    return layoutChanged;
}

// The tint and a running fade are not copied; the material is shared.
void Graphic::copyGraphicFields(Graphic& to) const {
    to.color = color;
    to.raycastTarget = raycastTarget;
    to.material = material;
}

}  // namespace qv
