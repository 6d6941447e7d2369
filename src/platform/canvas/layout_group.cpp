/*
 * Decides which children of a group take part in layout, holds the totals reported upwards and
 * turns offsets into anchored positions. The horizontal input call rebuilds the child list, which
 * then stands until the next such call, so it has to come before anything that uses the list.
 * Changes reach LayoutSystem through setDirty or through the signatures compared in
 * pollLayoutChange.
 */
#include "platform/canvas/layout_group.h"

#include "platform/canvas/layout_element.h"
#include "platform/canvas/layout_system.h"
#include "platform/canvas/ui_nodes.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

namespace {

// An ignoreLayout flag counts only while its element is enabled; a disabled element leaves the
// child in the layout.
bool takesPart(const Object& child) {
    if (!child.activeInHierarchy() || !RectTransform::find(&child)) return false;
    UiNode* node = UiNodes::of(child.world()).find(&child);
    const LayoutElement* e = node ? node->element : nullptr;
    return !(e && !e->destroyed() && e->enabled() && e->ignoreLayout);
}

}  // namespace

RectTransform& LayoutGroup::rectTransform() const {
    return RectTransform::of(object());
}

void LayoutGroup::onCreate() {
    RectTransform::of(object());
    UiNodes::of(world()).at(object()).layoutGroup = this;
}

void LayoutGroup::onEnable() {
    world().service<LayoutSystem>().addWatch(*this, *this);
    setDirty();
}

void LayoutGroup::onDisable() {
    world().service<LayoutSystem>().removeWatch(*this);
    if (!object().destroyed()) setDirty();
}

void LayoutGroup::onDestroy() {
    auto& nodes = UiNodes::of(world());
    if (UiNode* node = nodes.find(&object()); node && node->layoutGroup == this) {
        node->layoutGroup = nullptr;
        nodes.release(object());
    }
}

void LayoutGroup::setDirty() {
    world().service<LayoutSystem>().markLayoutForRebuild(rectTransform());
}

void LayoutGroup::collectChildren() {
    children_.clear();
    for (Object* child : object().children())
        if (takesPart(*child)) children_.push_back(RectTransform::find(child));
}

void LayoutGroup::calculateLayoutInputHorizontal() {
    collectChildren();
}

void LayoutGroup::setLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// The enumerators run in rows of three: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across and 5 / 3
// = 1 gives 0.5 down.
float LayoutGroup::alignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// With a width of 100, paddings of 10 and content of 40, the surplus is 40, so centred content
// starts at 10 + 20 = 30. Content too wide for the box makes the surplus negative, which moves a
// centred start left of the padding.
float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rectTransform().rect().size[axis];
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.setAnchors({0, 1}, {0, 1});
    glm::vec2 delta = child.sizeDelta();
    if (size >= 0) delta[axis] = size;
    child.setSizeDelta(delta);
    glm::vec2 p = child.anchoredPosition();
    float pivot = child.pivot()[axis];
    // The vertical axis points up while pos counts down from the top: pos 10, height 20 and pivot
    // 0.5 give -10 - 10 = -20.
    p[axis] = axis == 0 ? pos + delta[axis] * pivot : -pos - delta[axis] * (1 - pivot);
    child.setAnchoredPosition(p);
}

void LayoutGroup::appendSignature(std::vector<float>& out) const {
    out.insert(out.end(), {padding.left, padding.right, padding.top, padding.bottom,
                           static_cast<float>(childAlignment)});
}

bool LayoutGroup::pollLayoutChange() {
    std::vector<float>& sig = pollSignature_;
    std::vector<std::uint64_t>& kids = pollChildSignature_;
    sig.clear();
    kids.clear();
    appendSignature(sig);
    // Order counts too, so swapping two siblings is a change. The generation tells a new object in
    // a reused slot from the old one.
    for (Object* child : object().children())
        if (takesPart(*child))
            kids.push_back((std::uint64_t(child->id().slot) << 32) | child->id().generation);
    bool changed = sig != signature_ || kids != childSignature_;
    signature_.swap(sig);
    childSignature_.swap(kids);
    return changed;
}

}  // namespace qv
