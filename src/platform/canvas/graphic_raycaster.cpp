/*
 * Turns a screen point into a ray in canvas space and tests it against the graphics met while
 * walking the canvas. Enabling the component registers it with the world's event system and
 * disabling takes it off again. Hits are appended to the caller's list, so several raycasters can
 * fill the same one.
 */
#include "platform/canvas/graphic_raycaster.h"

#include <cmath>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_coordinates.h"
#include "platform/canvas/canvas_walk.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

void GraphicRaycaster::onEnable() {
    world().service<EventSystem>().addRaycaster(*this);
}

void GraphicRaycaster::onDisable() {
    // Unlike onEnable, this copes with a world that has no event system.
    if (auto* es = world().findService<EventSystem>()) es->removeRaycaster(*this);
}

std::unique_ptr<Component> GraphicRaycaster::clone() const {
    return std::make_unique<GraphicRaycaster>();
}

void GraphicRaycaster::raycast(glm::vec2 screen, std::vector<RaycastResult>& out) const {
    Canvas* canvas = object().getComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    Camera* cam = canvas->camera();
    std::uint32_t cullingMask = cam ? cam->cullingMask : 0xffffffffu;
    const glm::mat4& canvasToWorld = canvas->transform().localToWorld();
    glm::mat4 worldToCanvas = glm::inverse(canvasToWorld);
    Ray ray = screenPointToRay(*canvas, screen);
    glm::vec3 origin(worldToCanvas * glm::vec4(ray.origin, 1));
    glm::vec3 direction(worldToCanvas * glm::vec4(ray.direction, 0));
    int layer = canvas->effectiveSortingLayer();
    int order = canvas->effectiveSortingOrder();
    int depth = 0;

    auto visit = [&](Object& o, const CanvasWalkState& s, UiNode* node) {
        if (s.clip && (s.clip->size.x <= 0 || s.clip->size.y <= 0)) return false;
        if (!node) return true;
        bool visible = (cullingMask >> (o.layer() & 31)) & 1u;
        for (Graphic* g : node->graphics) {
            if (g->destroyed() || !g->enabled()) continue;
            // Counted before the target, layer and blocking tests, so a graphic that cannot be hit
            // still takes a depth: with a plain background first, the button after it gets 2.
            ++depth;
            if (!g->raycastTarget || !visible || !s.blocksRaycasts) continue;
            glm::mat4 toLocal = glm::inverse(s.toCanvas);
            glm::vec3 lo(toLocal * glm::vec4(origin, 1));
            glm::vec3 ld(toLocal * glm::vec4(direction, 0));
            // A ray parallel to the graphic's plane has no single crossing, and the next line
            // divides by ld.z.
            if (std::abs(ld.z) < 1e-12f) continue;
            glm::vec3 p = lo + ld * (-lo.z / ld.z);
            if (!g->rectTransform().rect().contains(glm::vec2(p))) continue;
            // The rectangle is tested in the graphic's own space but the clip in canvas space, so
            // the point is taken back.
            glm::vec3 inCanvas(s.toCanvas * glm::vec4(p, 1));
            if (s.clip && !s.clip->contains(glm::vec2(inCanvas))) continue;
            RaycastResult hit;
            hit.object = o.id();
            hit.graphic = g;
            hit.canvas = canvas;
            hit.sortingLayer = layer;
            hit.sortingOrder = order;
            hit.depth = depth;
            hit.worldPosition = glm::vec3(canvasToWorld * glm::vec4(inCanvas, 1));
            hit.screenPosition = screen;
            out.push_back(hit);
        }
        return true;
    };
    walkCanvas(*canvas, visit, [](Canvas& nested) {
        auto* own = nested.object().getComponent<GraphicRaycaster>();
        // A disabled raycaster counts as none, so its canvas is still searched from here.
        return !(own && own->enabled());
    });
}

}  // namespace qv
