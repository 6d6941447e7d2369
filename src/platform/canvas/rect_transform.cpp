/*
 * Computes a rectangle from its parent's, its anchors, pivot and size delta, and writes the
 * resulting place to the object's Transform. Setters store a value and mark the rectangle and its
 * descendants dirty; resolve() later works from the parent down, when a size is read or the layout
 * pass runs. Data also flows the other way: syncFromTransform() turns a Transform moved by other
 * code into a new anchored position, so it has to run before a stored value is replaced. UiNodes
 * holds the object-to-rectangle lookup that find() tries first.
 */
#include "platform/canvas/rect_transform.h"

#include "platform/canvas/layout_system.h"
#include "platform/canvas/ui_direction.h"
#include "platform/canvas/ui_nodes.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

RectTransform& RectTransform::of(Object& object) {
    if (RectTransform* rt = find(&object)) return *rt;
    return object.addComponent<RectTransform>();
}

RectTransform* RectTransform::find(const Object* object) {
    if (!object) return nullptr;
    if (UiNode* node = UiNodes::of(object->world()).find(object); node && node->rect)
        return node->rect;
    // Not created yet (inside an instantiate bracket, or never active).
    return object->getComponent<RectTransform>();
}

LayoutSystem* RectTransform::system() const {
    return &world().service<LayoutSystem>();
}

// Looks at the direct parent only: a plain object in between breaks the chain, and the lower
// rectangle resolves as if it had no parent rectangle.
RectTransform* RectTransform::parentRect() const {
    return find(object().parent());
}

void RectTransform::onCreate() {
    registered_ = true;
    UiNodes::of(world()).at(object()).rect = this;
    // Changes made before creation never reached the layout system, so a rectangle still dirty
    // reports itself here.
    if (dirty_) system()->rectDirty(*this);
    lastWritten_ = transform().localPosition();
    z_ = lastWritten_.z;
}

void RectTransform::onEnable() {
    markDirty();
    system()->markLayoutForRebuild(*this);
}

void RectTransform::onDisable() {
    if (object().destroyed()) return;
    system()->markLayoutForRebuild(*this);
}

void RectTransform::onDestroy() {
    if (registered_) system()->removeRect(*this);
    registered_ = false;
    auto& nodes = UiNodes::of(world());
    // The slot is cleared only if it still points here, so another rectangle registered for the
    // object survives.
    if (UiNode* node = nodes.find(&object()); node && node->rect == this) {
        node->rect = nullptr;
        nodes.release(object());
    }
}

std::unique_ptr<Component> RectTransform::clone() const {
    auto copy = std::make_unique<RectTransform>();
    copy->anchorMin_ = anchorMin_;
    copy->anchorMax_ = anchorMax_;
    copy->pivot_ = pivot_;
    // Reading through the getter takes in a Transform move not yet synced; the explicit flag below
    // then makes the copy keep this position at its first resolve.
    glm::vec3 p = anchoredPosition3D();
    copy->anchored_ = {p.x, p.y};
    copy->z_ = p.z;
    copy->sizeDelta_ = sizeDelta_;
    copy->anchoredExplicit_ = true;
    copy->mirror_ = mirror_;
    return copy;
}

void RectTransform::syncFromTransform() const {
    // Someone moved the Transform since we last wrote it: that is the new
    // anchored position, relative to the anchor point last computed.
    if (!resolvedOnce_ || drivenByCanvas_) return;
    const glm::vec3& p = transform().localPosition();
    if (p == lastWritten_) return;
    // With the anchor point at x 100, a Transform moved to x 130 gives 30, or -30 when mirrored,
    // since stored values stay left-to-right.
    anchored_ = glm::vec2(p) - lastAnchorRef_;
    if (mirrored_) anchored_.x = -anchored_.x;
    z_ = p.z;
    lastWritten_ = p;
}

glm::vec2 RectTransform::anchoredPosition() const {
    syncFromTransform();
    return anchored_;
}

glm::vec3 RectTransform::anchoredPosition3D() const {
    syncFromTransform();
    return {anchored_, z_};
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (glm::vec2(1) - pivot_);
}

void RectTransform::changed() {
    markDirty();
    if (registered_) system()->markLayoutForRebuild(*this);
}

void RectTransform::setAnchorMin(glm::vec2 v) {
    if (v == anchorMin_) return;
    syncFromTransform();
    anchorMin_ = v;
    changed();
}

void RectTransform::setAnchorMax(glm::vec2 v) {
    if (v == anchorMax_) return;
    syncFromTransform();
    anchorMax_ = v;
    changed();
}

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    setAnchorMin(min);
    setAnchorMax(max);
}

void RectTransform::setPivot(glm::vec2 v) {
    if (v == pivot_) return;
    syncFromTransform();
    pivot_ = v;
    changed();
}

void RectTransform::setSizeDelta(glm::vec2 v) {
    if (v == sizeDelta_) return;
    syncFromTransform();
    sizeDelta_ = v;
    changed();
}

void RectTransform::setAnchoredPosition(glm::vec2 v) {
    // Set even when the value turns out equal, so the first resolve does not take the position
    // from the Transform instead.
    anchoredExplicit_ = true;
    // Absorbs a pending Transform move first; otherwise the next resolve would read that move as
    // newer and overwrite v.
    syncFromTransform();
    if (v == anchored_) return;
    anchored_ = v;
    markDirty();
}

void RectTransform::setAnchoredPosition3D(glm::vec3 v) {
    anchoredExplicit_ = true;
    syncFromTransform();
    if (glm::vec2(v) == anchored_ && v.z == z_) return;
    anchored_ = glm::vec2(v);
    z_ = v.z;
    markDirty();
}

void RectTransform::setOffsetMin(glm::vec2 v) {
    glm::vec2 offset = v - offsetMin();
    glm::vec2 pos = anchoredPosition();
    setSizeDelta(sizeDelta_ - offset);
    // The opposite corner stays put. With pivot 0.5, size delta 100 and position 0, moving the
    // lower offset from -50 to -30 gives size 80 and position 10, so the upper offset stays at 50.
    setAnchoredPosition(pos + offset * (glm::vec2(1) - pivot_));
}

void RectTransform::setOffsetMax(glm::vec2 v) {
    glm::vec2 offset = v - offsetMax();
    glm::vec2 pos = anchoredPosition();
    setSizeDelta(sizeDelta_ + offset);
    setAnchoredPosition(pos + offset * pivot_);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    RectTransform* parent = parentRect();
    float parentSize = parent && !drivenByCanvas_ ? parent->rect().size[i] : 0;
    glm::vec2 delta = sizeDelta_;
    // In a parent 300 wide with anchors 0 and 1, a size of 200 needs a delta of -100.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    setSizeDelta(delta);
}

void RectTransform::setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    float anchor = end ? 1.0f : 0.0f;
    glm::vec2 amin = anchorMin_, amax = anchorMax_;
    amin[axis] = anchor;
    amax[axis] = anchor;
    setAnchors(amin, amax);
    glm::vec2 delta = sizeDelta_;
    delta[axis] = size;
    setSizeDelta(delta);
    glm::vec2 pos = anchoredPosition();
    // Places the pivot, not the edge: 40 long, 10 from the top with pivot 0.5 gives -30, so the
    // rectangle spans -50 to -10 from the top edge.
    pos[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    setAnchoredPosition(pos);
}

void RectTransform::stretchToParent() {
    setAnchors({0, 0}, {1, 1});
    setSizeDelta({0, 0});
    setAnchoredPosition({0, 0});
}

void RectTransform::setMirror(bool on) {
    if (on == mirror_) return;
    syncFromTransform();
    mirror_ = on;
    changed();
}

void RectTransform::setDrivenByCanvas(bool driven) {
    if (driven == drivenByCanvas_) return;
    // While driven, resolve() ignores the parent and leaves the Transform alone.
    drivenByCanvas_ = driven;
    markDirty();
}

void RectTransform::markDirty() {
    // A dirty rectangle has only dirty descendants (resolving a child resolves
    // its parent first), so the walk stops at the first dirty one.
    if (dirty_) return;
    dirty_ = true;
    if (registered_) system()->rectDirty(*this);
    for (Object* child : object().children())
        if (RectTransform* rt = find(child)) rt->markDirty();
}

void RectTransform::resolve() const {
    if (!dirty_) return;
    // Must come before mirrored_ and lastAnchorRef_ are replaced, because the move is measured
    // against the previous placement.
    syncFromTransform();
    RectTransform* parent = drivenByCanvas_ ? nullptr : parentRect();
    UiRect parentRect = parent ? parent->rect() : UiRect{};
    mirrored_ = mirror_ && !drivenByCanvas_ && world().service<UiDirection>().rightToLeft();
    // The placed values: the set ones, mirrored about the parent's centre.
    glm::vec2 anchorMin = anchorMin_, anchorMax = anchorMax_, pivot = pivot_;
    if (mirrored_) {
        // Min and max swap roles so that min stays the smaller: anchors 0 and 0.25 become 0.75 and
        // 1.
        anchorMin.x = 1 - anchorMax_.x;
        anchorMax.x = 1 - anchorMin_.x;
        pivot.x = 1 - pivot_.x;
    }
    glm::vec2 size = parentRect.size * (anchorMax - anchorMin) + sizeDelta_;
    UiRect r{-pivot * size, size};
    // The first resolve always counts as a size change, even if the size equals the initial one.
    bool sizeChanged = r.size != rect_.size || !resolvedOnce_;
    rect_ = r;
    lastParent_ = object().parent();
    if (!drivenByCanvas_) {
        glm::vec2 anchorRef =
            parentRect.min + parentRect.size * (anchorMin + (anchorMax - anchorMin) * pivot);
        // An object placed through its Transform before it had a rectangle
        // keeps its place.
        if (!resolvedOnce_ && !anchoredExplicit_) {
            glm::vec3 p = transform().localPosition();
            if (p != lastWritten_) {
                anchored_ = glm::vec2(p) - anchorRef;
                if (mirrored_) anchored_.x = -anchored_.x;
                z_ = p.z;
            }
        }
        glm::vec2 placed = anchored_;
        if (mirrored_) placed.x = -placed.x;
        glm::vec3 local(anchorRef + placed, z_);
        lastAnchorRef_ = anchorRef;
        lastWritten_ = local;
        transform().setLocalPosition(local);
    }
    resolvedOnce_ = true;
    dirty_ = false;
    // Announced last, once the rectangle is clean, so a listener calling rect() gets the new value
    // without resolving again.
    if (sizeChanged) {
        ++sizeVersion_;
        if (registered_) system()->rectSizeChanged(const_cast<RectTransform&>(*this));
    }
}

UiRect RectTransform::rect() const {
    resolve();
    return rect_;
}

std::array<glm::vec3, 4> RectTransform::localCorners() const {
    UiRect r = rect();
    glm::vec2 lo = r.min, hi = r.max();
    return {glm::vec3(lo.x, lo.y, 0), glm::vec3(lo.x, hi.y, 0), glm::vec3(hi.x, hi.y, 0),
            glm::vec3(hi.x, lo.y, 0)};
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    auto corners = localCorners();
    // A canvas-driven rectangle resolves without its parent, so this walk goes up the whole chain
    // to bring each ancestor's Transform up to date.
    for (RectTransform* p = const_cast<RectTransform*>(this); p; p = p->parentRect()) p->resolve();
    for (auto& c : corners) c = transform().transformPoint(c);
    return corners;
}

}  // namespace qv
