/*
 * Feeds the sizes set on one object into the layout pass. A setter that changes a value marks the
 * rectangle for a rebuild at once, while a direct write to the public flag is found by the next
 * poll. onCreate has to run first: it opens setDirty and publishes the element in the object's
 * UiNode, where layout groups look for the ignore flag.
 */
#include "platform/canvas/layout_element.h"

#include "platform/canvas/layout_system.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_nodes.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

void LayoutElement::onCreate() {
    RectTransform::of(object());
    watching_ = true;
    lastIgnore_ = ignoreLayout;
    UiNodes::of(world()).at(object()).element = this;
}

void LayoutElement::onEnable() {
    world().service<LayoutSystem>().addWatch(*this, *this);
    setDirty();
}

void LayoutElement::onDisable() {
    world().service<LayoutSystem>().removeWatch(*this);
    if (!object().destroyed()) setDirty();
}

void LayoutElement::onDestroy() {
    watching_ = false;
    auto& nodes = UiNodes::of(world());
    // The node may by now name another element on this object, so only the element it still points
    // to clears it.
    if (UiNode* node = nodes.find(&object()); node && node->element == this) {
        node->element = nullptr;
        nodes.release(object());
    }
}

void LayoutElement::setDirty() {
    // A fresh clone has no object yet, so a setter called before onCreate stores its value without
    // marking.
    if (!watching_) return;
    world().service<LayoutSystem>().markLayoutForRebuild(RectTransform::of(object()));
}

void LayoutElement::set(float& field, float v) {
    if (field == v) return;
    field = v;
    setDirty();
}

void LayoutElement::setLayoutPriority(int v) {
    if (priority_ == v) return;
    priority_ = v;
    setDirty();
}

void LayoutElement::setIgnoreLayout(bool v) {
    if (ignoreLayout == v) return;
    ignoreLayout = v;
    // Keeps the next poll from reporting the same flip again.
    lastIgnore_ = v;
    // The group above changes its list of children.
    if (watching_)
        if (Object* parent = object().parent())
            world().service<LayoutSystem>().markLayoutForRebuild(RectTransform::of(*parent));
    setDirty();
}

bool LayoutElement::pollLayoutChange() {
    // Sizes go through setters; the public flag may be flipped directly.
    if (ignoreLayout == lastIgnore_) return false;
    lastIgnore_ = ignoreLayout;
    // Returning true makes LayoutSystem mark this object only, so the parent is marked here.
    if (Object* parent = object().parent())
        world().service<LayoutSystem>().markLayoutForRebuild(RectTransform::of(*parent));
    return true;
}

std::unique_ptr<Component> LayoutElement::clone() const {
    auto c = std::make_unique<LayoutElement>();
    c->ignoreLayout = ignoreLayout;
    for (int i = 0; i < 2; ++i) {
        c->min_[i] = min_[i];
        c->preferred_[i] = preferred_[i];
        c->flexible_[i] = flexible_[i];
    }
    c->priority_ = priority_;
    return c;
}

}  // namespace qv
