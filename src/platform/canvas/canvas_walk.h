#pragma once
// Walks the objects a canvas draws, in drawing order (parents before
// children, siblings in order), tracking what the drawing and the hit tests
// both need: each object's matrix into canvas space, the clip of the masks
// above it, the alpha and raycast blocking of the canvas groups above it.

#include <glm/mat4x4.hpp>
#include <optional>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_nodes.h"
#include "platform/canvas/ui_rect.h"
#include "platform/scene/object.h"

namespace qv {

struct CanvasWalkState {
    glm::mat4 toCanvas{1};       // object space to canvas space
    std::optional<UiRect> clip;  // canvas space; none: unclipped
    float alpha = 1;
    bool blocksRaycasts = true;
};

// The canvas-space bounds of a rectangle given in an object's space.
inline UiRect boundsInCanvas(const glm::mat4& toCanvas, const UiRect& r) {
    glm::vec2 c[4] = {r.min, {r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}};
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 p : c) {
        glm::vec2 q(toCanvas * glm::vec4(p, 0, 1));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    return UiRect::fromMinMax(lo, hi);
}

// visit(Object&, const CanvasWalkState&, UiNode*) returns false to skip the
// object's children; enterNested(Canvas&) returns false to leave a nested canvas (and
// its subtree) out.
template <class Visit, class EnterNested>
class CanvasWalker {
  public:
    CanvasWalker(const Canvas& canvas, Visit& visit, EnterNested& enterNested)
        : canvas_(canvas),
          visit_(visit),
          enterNested_(enterNested),
          nodes_(UiNodes::of(canvas.world())) {
        fromWorld_ = glm::inverse(canvas.transform().localToWorld());
    }

    void run() {
        CanvasWalkState root;
        walk(canvas_.object(), root, true);
    }

  private:
    void walk(Object& o, const CanvasWalkState& parent, bool isRoot) {
        if (!o.activeInHierarchy()) return;
        UiNode* node = nodes_.find(&o);
        if (!isRoot && node && node->canvas && node->canvas->enabled() &&
            !enterNested_(*node->canvas))
            return;
        // Rectangles changed since the frame's pass are placed before use.
        if (node && node->rect) node->rect->resolve();
        CanvasWalkState s = parent;
        s.toCanvas = isRoot ? glm::mat4(1) : fromWorld_ * o.transform().localToWorld();
        if (const CanvasGroup* g = node ? node->group : nullptr; g && g->enabled()) {
            s.alpha = g->ignoreParentGroups ? g->alpha : s.alpha * g->alpha;
            s.blocksRaycasts =
                g->ignoreParentGroups ? g->blocksRaycasts : s.blocksRaycasts && g->blocksRaycasts;
        }
        if (!visit_(o, s, node)) return;
        const RectMask* mask = node ? node->mask : nullptr;
        if (mask && mask->enabled() && node->rect) {
            UiRect r = node->rect->rect();
            r.min += glm::vec2(mask->padding.x, mask->padding.y);
            r.size -=
                glm::vec2(mask->padding.x + mask->padding.z, mask->padding.y + mask->padding.w);
            r.size = glm::max(r.size, glm::vec2(0));
            UiRect b = boundsInCanvas(s.toCanvas, r);
            s.clip = s.clip ? s.clip->intersect(b) : b;
        }
        for (Object* child : o.children()) walk(*child, s, false);
    }

    const Canvas& canvas_;
    Visit& visit_;
    EnterNested& enterNested_;
    UiNodes& nodes_;
    glm::mat4 fromWorld_{1};
};

template <class Visit, class EnterNested>
void walkCanvas(const Canvas& canvas, Visit visit, EnterNested enterNested) {
    CanvasWalker<Visit, EnterNested> walker(canvas, visit, enterNested);
    walker.run();
}

}  // namespace qv
