/*
 * Collects layout work between passes and settles it in update(). Marks, changed watches and
 * reparented rectangles end up as roots in roots_; rebuildDirtyRoots measures and places each
 * root's tree, and resolveDirty brings the rectangles themselves up to date before and after.
 * While rebuilding_ is set, new marks are dropped and size changes are queued instead, so placing
 * children does not schedule the same work again. Roots are kept as ids and looked up again,
 * whereas the rectangle lists hold raw pointers that removeRect has to clear.
 */
#include "platform/canvas/layout_system.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/canvas/layout_group.h"
#include "platform/canvas/layout_provider.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_nodes.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object.h"
#include "platform/scene/parent_change.h"
#include "platform/scene/world.h"

namespace qv {

namespace {

bool hasActiveGroup(const Object* o) {
    if (!o || !o->activeInHierarchy()) return false;
    UiNode* n = UiNodes::of(o->world()).find(o);
    LayoutGroup* g = n ? n->layoutGroup : nullptr;
    return g && g->isActiveAndEnabled();
}

bool hasActiveController(const Object& o) {
    for (auto& c : o.components())
        if (!c->destroyed() && c->isActiveAndEnabled() && dynamic_cast<LayoutController*>(c.get()))
            return true;
    return false;
}

int depthOf(const Object* o) {
    int d = 0;
    for (; o; o = o->parent()) ++d;
    return d;
}

void noteReparented(Object& object) {
    if (RectTransform* rt = RectTransform::find(&object))
        if (auto* system = object.world().findService<LayoutSystem>()) system->rectReparented(*rt);
}

}  // namespace

LayoutSystem::LayoutSystem(World& world) : world_(&world) {
    // The hook gets only the object, so noteReparented finds the system through the object's
    // world.
    setParentChangeHook(noteReparented);
}

void LayoutSystem::rectReparented(RectTransform& rect) {
    if (rect.registered_) reparented_.push_back(&rect);
}

void LayoutSystem::removeRect(RectTransform& rect) {
    // A rectangle can be in a list several times; std::erase drops every copy. roots_ is not
    // touched because its ids are looked up before use.
    std::erase(dirtyRects_, &rect);
    std::erase(reparented_, &rect);
    std::erase(resizedWhileRebuilding_, &rect);
    placedThisPass_.erase(&rect);
}

void LayoutSystem::rectDirty(RectTransform& rect) {
    dirtyRects_.push_back(&rect);
}

void LayoutSystem::rectSizeChanged(RectTransform& rect) {
    // A group or fitter whose own size changed must place its children again.
    if (rebuilding_) {
        // Looked at again in rebuildDirtyRoots, once it is known which rectangles the round
        // placed.
        resizedWhileRebuilding_.push_back(&rect);
        return;
    }
    if (hasActiveController(rect.object())) markLayoutForRebuild(rect);
}

void LayoutSystem::addWatch(Component& owner, LayoutWatch& watch) {
    watches_.emplace_back(&owner, &watch);
}

void LayoutSystem::removeWatch(Component& owner) {
    std::erase_if(watches_, [&](auto& w) { return w.first == &owner; });
}

void LayoutSystem::addListener(Component& owner, LayoutListener& listener) {
    listeners_.emplace_back(&owner, &listener);
}

void LayoutSystem::removeListener(Component& owner) {
    std::erase_if(listeners_, [&](auto& l) { return l.first == &owner; });
}

void LayoutSystem::addCanvas(Canvas& canvas) {
    canvases_.push_back(&canvas);
}

void LayoutSystem::removeCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void LayoutSystem::markLayoutForRebuild(RectTransform& rect) {
    if (rebuilding_ || rect.destroyed()) return;
    // The root is the topmost of an unbroken chain of layout groups above.
    RectTransform* root = &rect;
    // Under Panel (group) > List (group) > Row, marking Row queues Panel. With a plain object
    // between Panel and List the walk stops at List.
    for (Object* p = rect.object().parent(); hasActiveGroup(p); p = p->parent())
        root = RectTransform::find(p);
    if (root == &rect && !hasActiveController(rect.object())) return;
    ObjectId id = root->objectId();
    if (std::find(roots_.begin(), roots_.end(), id) == roots_.end()) roots_.push_back(id);
}

void LayoutSystem::prepareCanvases() {
    for (Canvas* c : std::vector<Canvas*>(canvases_))
        if (c->isActiveAndEnabled()) c->prepareFrame();
}

// Children come first, so a group's providers can sum sizes their children have already worked
// out. The walk goes down only through active groups; below a plain object nothing is measured.
void LayoutSystem::calculate(RectTransform& rect, int axis) {
    Object& o = rect.object();
    if (!o.activeInHierarchy()) return;
    if (hasActiveGroup(&o))
        for (Object* child : std::vector<Object*>(o.children()))
            if (RectTransform* rt = RectTransform::find(child)) calculate(*rt, axis);
    for (auto& c : o.components()) {
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* p = dynamic_cast<LayoutProvider*>(c.get()))
            axis == 0 ? p->calculateLayoutInputHorizontal() : p->calculateLayoutInputVertical();
    }
}

// Runs parent before children, the reverse of calculate: a group has set its children's sizes
// before they place their own content.
void LayoutSystem::place(RectTransform& rect, int axis) {
    Object& o = rect.object();
    if (!o.activeInHierarchy()) return;
    placedThisPass_.insert(&rect);
    // Two sweeps over the components: self controllers settle the rectangle's size first, then
    // groups place children inside that size.
    for (int selfPass = 1; selfPass >= 0; --selfPass)
        for (auto& c : o.components()) {
            if (c->destroyed() || !c->isActiveAndEnabled()) continue;
            auto* ctl = dynamic_cast<LayoutController*>(c.get());
            if (!ctl || ctl->controlsSelf() != (selfPass == 1)) continue;
            axis == 0 ? ctl->setLayoutHorizontal() : ctl->setLayoutVertical();
        }
    if (hasActiveGroup(&o))
        for (Object* child : std::vector<Object*>(o.children()))
            if (RectTransform* rt = RectTransform::find(child)) place(*rt, axis);
}

void LayoutSystem::rebuild(RectTransform& root) {
    bool outer = !rebuilding_;
    rebuilding_ = true;
    // Both steps finish one axis before the other begins, so heights may depend on final widths,
    // as with wrapped text.
    for (int axis = 0; axis < 2; ++axis) {
        calculate(root, axis);
        place(root, axis);
    }
    if (outer) rebuilding_ = false;
}

// At most 8 rounds run, so groups that keep resizing each other cannot hold up the frame for ever;
// roots still queued then wait for the next pass.
void LayoutSystem::rebuildDirtyRoots() {
    // A pass can resize a group it did not place (a stretched grandchild);
    // such groups are rebuilt in a further round.
    for (int round = 0; round < 8 && !roots_.empty(); ++round) {
        std::vector<std::pair<int, RectTransform*>> order;
        for (ObjectId id : roots_) {
            Object* o = world_->get(id);
            if (!o || !o->activeInHierarchy()) continue;
            if (RectTransform* rt = RectTransform::find(o)) order.emplace_back(depthOf(o), rt);
        }
        roots_.clear();
        // Shallow roots go first: one that places a deeper root on its way saves rebuilding that
        // one, which the placedThisPass_ test below then skips.
        std::stable_sort(order.begin(), order.end(),
                         [](auto& a, auto& b) { return a.first < b.first; });
        placedThisPass_.clear();
        for (auto& [depth, rt] : order)
            if (!placedThisPass_.count(rt)) rebuild(*rt);
        auto resized = std::move(resizedWhileRebuilding_);
        resizedWhileRebuilding_.clear();
        for (RectTransform* rt : resized)
            if (!placedThisPass_.count(rt) && hasActiveController(rt->object()))
                markLayoutForRebuild(*rt);
        placedThisPass_.clear();
        resolveDirty();
    }
}

void LayoutSystem::resolveDirty() {
    while (!dirtyRects_.empty()) {
        // resolve() may dirty more rectangles; taking the list away first keeps the inner loop
        // valid, and the outer one goes on until none are left.
        auto list = std::move(dirtyRects_);
        dirtyRects_.clear();
        for (RectTransform* rt : list)
            if (!rt->destroyed()) rt->resolve();
    }
}

void LayoutSystem::update(bool framePass) {
    // A watch or listener that asks for a pass from inside one gets nothing; the flag also keeps
    // the shared walk lists from being refilled while they are being walked.
    if (updating_) return;
    updating_ = true;
    ++passes_;
    prepareCanvases();
    // Reparented rectangles are placed against their new parent. Marking
    // reparents nothing, so the list is walked in place.
    for (RectTransform* rt : reparented_)
        if (!rt->dirty_ && rt->lastParent_ != rt->object().parent()) {
            // A rectangle moved away and back to lastParent_ before the pass does not get here.
            rt->markDirty();
            markLayoutForRebuild(*rt);
        }
    reparented_.clear();
    // A copy is walked because polling may add or remove watches.
    watchWalk_.assign(watches_.begin(), watches_.end());
    for (auto [owner, watch] : watchWalk_)
        if (!owner->destroyed() && owner->isActiveAndEnabled() && watch->pollLayoutChange())
            markLayoutForRebuild(RectTransform::of(owner->object()));
    // Rebuilding reads rectangles, for example the width available to a group, so pending changes
    // are resolved first.
    resolveDirty();
    rebuildDirtyRoots();
    resolveDirty();
    if (framePass) {
        listenerWalk_.assign(listeners_.begin(), listeners_.end());
        for (auto [owner, listener] : listenerWalk_)
            if (!owner->destroyed() && owner->isActiveAndEnabled()) listener->afterLayout();
        // Listeners may have marked layouts or moved rectangles; both are settled before drawing.
        rebuildDirtyRoots();
        resolveDirty();
        // Which 3D renderables a canvas draws matters to drawing only, which
        // follows the frame's own pass; the hit-testing pass skips it.
        markCanvasRenderables();
    }
    updating_ = false;
}

namespace {

// Active renderables at and below `object`, but canvases, which draw themselves.
void collectCanvasRenderables(Object& object, UiNodes& nodes, std::vector<Ref<Renderable>>& out) {
    // A nested canvas is left out itself, yet the walk goes on below it, so its children are
    // collected in the same run.
    for (const auto& c : object.components())
        if (auto* r = dynamic_cast<Renderable*>(c.get()))
            if (r->isActiveAndEnabled() && !dynamic_cast<Canvas*>(r)) {
                r->drawnByCanvas = true;
                nodes.at(object).renderables.push_back(r);
                out.emplace_back(r);
            }
    for (Object* child : object.children())
        if (child->activeSelf()) collectCanvasRenderables(*child, nodes, out);
}

}  // namespace

void LayoutSystem::markCanvasRenderables() {
    // 3D renderables under a canvas are drawn by the canvas that owns their
    // sorting. Every such canvas sits under a root canvas, so walking down
    // from the active root canvases through active objects finds them all,
    // without looking at the thousands of scene renderables outside any UI.
    // Only the nodes filled last pass are emptied, so parked, inactive UI
    // costs nothing here.
    auto& nodes = UiNodes::of(*world_);
    // An object with two renderables is listed twice; the first visit may release its node, so the
    // second find can return null.
    for (const Object* object : markedObjects_)
        if (UiNode* n = nodes.find(object)) {
            n->renderables.clear();
            if (n->empty()) nodes.release(*object);
        }
    std::vector<Ref<Renderable>> marked;
    for (Canvas* c : canvases_) {
        const UiNode* n = nodes.find(&c->object());
        if (n && n->canvas == c && c->isActiveAndEnabled() && c->isRootCanvas())
            collectCanvasRenderables(c->object(), nodes, marked);
    }
    for (auto& old : marked_)
        if (Renderable* r = old.get())
            if (std::find(marked.begin(), marked.end(), old) == marked.end())
                r->drawnByCanvas = false;
    markedObjects_.clear();
    for (auto& r : marked) markedObjects_.push_back(&r.get()->object());
    marked_ = std::move(marked);
}

// Starts at `rect` itself instead of climbing to the topmost group and leaves roots_ alone, so
// marks already waiting still run in the next pass. Rectangles resized but not placed are
// forgotten here, not rebuilt in a further round.
void LayoutSystem::forceRebuildLayoutImmediate(RectTransform& rect) {
    prepareCanvases();
    bool outer = !rebuilding_;
    rebuilding_ = true;
    placedThisPass_.clear();
    for (int axis = 0; axis < 2; ++axis) {
        calculate(rect, axis);
        place(rect, axis);
    }
    placedThisPass_.clear();
    resizedWhileRebuilding_.clear();
    if (outer) rebuilding_ = false;
    resolveDirty();
}

void forceRebuildLayoutImmediate(RectTransform& rect) {
    rect.world().service<LayoutSystem>().forceRebuildLayoutImmediate(rect);
}

}  // namespace qv
