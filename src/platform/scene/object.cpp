/*
 * Keeps the scene tree consistent while objects are moved, switched on or off, or change scene.
 * Links are raw pointers, and an object without a parent is listed in the World's rootObjects_, so
 * the sibling code first picks one of two lists. Scene ids and active state are pushed down the
 * tree, each walk stopping where nothing differs, and setParent triggers them after relinking.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/scene/parent_change.h"
#include "platform/scene/world.h"

namespace qv {

namespace {
ParentChangeHook parentChangeHook = nullptr;
}  // namespace

void setParentChangeHook(ParentChangeHook hook) {
    parentChangeHook = hook;
}

Object::Object(World& world, ObjectId id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::setKeepAcrossLoads(bool keep) {
    keep_ = keep;
    if (!parent_) setSceneId(keep ? kKeptScene : world_->defaultSceneId());
}

void Object::setSceneId(int sceneId) {
    // Stopping here skips the descendants too, which relies on them already sharing this object's
    // scene.
    if (sceneId_ == sceneId) return;
    sceneId_ = sceneId;
    for (Object* child : children_) child->setSceneId(sceneId);
}

void Object::setLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    ++world_->layerVersion_;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void Object::refreshActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    world_->objectActivationChanged(*this, now);
    // Walks a copy, so that edits to children_ during the notifications cannot invalidate the
    // loop.
    for (Object* child : std::vector<Object*>(children_)) child->refreshActiveInHierarchy();
}

void Object::setParent(Object* parent, bool keepWorld) {
    if (parent == parent_ || parent == this || destroyed_) return;
    if (parent && parent->isDescendantOf(*this)) return;  // would make a cycle
    // Read before the links change, since the result depends on the current parent.
    glm::mat4 world = transform_.localToWorld();
    auto& oldSiblings = parent_ ? parent_->children_ : world_->rootObjects_;
    oldSiblings.erase(std::remove(oldSiblings.begin(), oldSiblings.end(), this), oldSiblings.end());
    parent_ = parent;
    (parent_ ? parent_->children_ : world_->rootObjects_).push_back(this);
    // A root keeps its scene; under a parent the object joins the parent's.
    if (parent_) setSceneId(parent_->sceneId_);
    if (keepWorld) {
        // Under an unrotated, unscaled parent at x = 10, an object at world x = 12 gets local x =
        // 2. The lengths of the first three columns are the scale, and dividing by them leaves the
        // rotation.
        glm::mat4 local = parent_ ? parent_->transform().worldToLocal() * world : world;
        glm::vec3 scale{glm::length(glm::vec3(local[0])), glm::length(glm::vec3(local[1])),
                        glm::length(glm::vec3(local[2]))};
        glm::mat3 rot{glm::vec3(local[0]) / scale.x, glm::vec3(local[1]) / scale.y,
                      glm::vec3(local[2]) / scale.z};
        transform_.position_ = glm::vec3(local[3]);
        transform_.rotation_ = glm::quat_cast(rot);
        transform_.scale_ = scale;
        transform_.localDirty_ = true;
    }
    transform_.dirty_ = false;  // force the walk below
    transform_.markDirty();
    refreshActiveInHierarchy();
    // Runs last, so the hook sees the new parent, scene and active state.
    if (parentChangeHook) parentChangeHook(*this);
}

std::size_t Object::siblingCount() const {
    return (parent_ ? parent_->children_ : world_->rootObjects_).size();
}

int Object::siblingIndex() const {
    auto& siblings = parent_ ? parent_->children_ : world_->rootObjects_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : world_->rootObjects_;
    int count = static_cast<int>(siblings.size());
    index = std::clamp(index, 0, count - 1);
    int current = siblingIndex();
    if (current == index) return;
    siblings.erase(siblings.begin() + current);
    // The index is the final position, counted after the removal: moving A to 2 in [A, B, C] goes
    // through [B, C] to [B, C, A].
    siblings.insert(siblings.begin() + index, this);
}

// An empty path returns this object. Each step takes the first child of that name and does not
// backtrack, so a later namesake holding the rest of the path is not tried.
Object* Object::find(std::string_view path) const {
    const Object* node = this;
    while (!path.empty() && node) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* child : node->children_)
            if (child->name_ == part) {
                next = child;
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(node);
}

bool Object::isDescendantOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

Component& Object::addComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    attach(std::move(component));
    return ref;
}

void Object::attach(std::unique_ptr<Component> component) {
    // The back pointer is set before registration, so the World receives a component that already
    // knows its object.
    component->object_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    world_->registerComponent(ref);
}

}  // namespace qv
