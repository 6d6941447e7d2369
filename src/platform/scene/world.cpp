#include "platform/scene/world.h"

#include <algorithm>
#include <functional>

#include "platform/base/log.h"

namespace qv {

World::World() = default;

// Services are walked by index throughout: a hook may make a new service.

World::~World() {
    // Tear down in a defined order: every live object gets its destroy
    // callbacks while services still exist, then services go.
    for (Object* root : std::vector<Object*>(rootObjects_)) destroyImmediate(*root);
    collectGarbage();
    services_.clear();
}

Object& World::create(std::string name, Object* parent) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    ObjectId id;
    id.slot = slot;
    id.generation = slots_[slot].generation;
    slots_[slot].object = std::make_unique<Object>(*this, id, std::move(name));
    Object& object = *slots_[slot].object;
    ++liveObjects_;
    if (parent) {
        // Linked straight under the parent: templates create whole trees, and a
        // detour through the root list would cost a search per object.
        object.parent_ = parent;
        parent->children_.push_back(&object);
        object.sceneId_ = parent->sceneId_;
        object.refreshActiveInHierarchy();
        if (parent->destroyed_) destroy(object);  // goes with its dying parent
    } else {
        object.sceneId_ = defaultSceneId_;
        rootObjects_.push_back(&object);
    }
    return object;
}

Object* World::get(ObjectId id) const {
    if (!id || id.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.slot];
    if (s.generation != id.generation || !s.object || s.object->destroyed_) return nullptr;
    return s.object.get();
}

std::vector<Object*> World::roots() const {
    return rootObjects_;
}

Object* World::findByName(std::string_view name) const {
    std::function<Object*(Object*)> visit = [&](Object* o) -> Object* {
        if (o->name() == name) return o;
        for (Object* c : o->children())
            if (Object* hit = visit(c)) return hit;
        return nullptr;
    };
    for (Object* root : rootObjects_)
        if (Object* hit = visit(root)) return hit;
    return nullptr;
}

void World::registerComponent(Component& component) {
    component.serial_ = nextSerial_++;
    components_.push_back(&component);
    for (auto& list : stepping_) list.push_back(&component);
    if (instantiateDepth_ > 0) {
        pendingCreate_.push_back(&component);
        return;
    }
    if (component.object_->activeInHierarchy()) activateComponent(component);
}

void World::endInstantiate() {
    if (--instantiateDepth_ > 0) return;
    auto pending = std::move(pendingCreate_);
    pendingCreate_.clear();
    for (Component* c : pending)
        if (!c->destroyed_ && c->object_->activeInHierarchy()) activateComponent(*c);
}

void World::createComponent(Component& component) {
    component.created_ = true;
    component.onCreate();
}

void World::activateComponent(Component& component) {
    if (component.destroyed_) return;
    if (!component.created_) {
        createComponent(component);
        if (component.destroyed_ || !component.object_->activeInHierarchy()) return;
    }
    if (component.enabled_ && !component.enabledCalled_) {
        component.enabledCalled_ = true;
        component.onEnable();
    }
    // Queued once: a pooled object taken out and put back many times before its
    // start can run (a disabled component's never does) must not add itself
    // again each time.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStart_.push_back(&component);
    }
}

void World::deactivateComponent(Component& component) {
    if (component.destroyed_ || !component.enabledCalled_) return;
    component.enabledCalled_ = false;
    component.onDisable();
}

void World::objectActivationChanged(Object& object, bool active) {
    if (instantiateDepth_ > 0 && active) {
        // Creation of pending components waits for the bracket to close.
        for (auto& c : object.components_)
            if (c->created_) activateComponent(*c);
        return;
    }
    // Copy: a callback may add components to this object.
    std::vector<Component*> list;
    list.reserve(object.components_.size());
    for (auto& c : object.components_) list.push_back(c.get());
    for (Component* c : list) active ? activateComponent(*c) : deactivateComponent(*c);
    if (!active)
        for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->objectDeactivated(object);
}

void World::destroy(Object& object) {
    if (object.destroyed_) return;
    pendingDestroy_.push_back(&object);
    // Reads as none at once; callbacks run at the frame's end.
    object.destroyed_ = true;
}

void World::destroy(Component& component) {
    if (component.destroyed_) return;
    pendingDestroyComponents_.push_back(&component);
}

void World::destroyImmediate(Object& object) {
    // A deferred destroy marked it already; run its callbacks now all the same.
    object.destroyed_ = false;
    runDestroyCallbacks(object);
    releaseObject(object);
}

void World::runDestroyCallbacks(Object& object) {
    for (Object* child : std::vector<Object*>(object.children_)) runDestroyCallbacks(*child);
    if (object.activeInHierarchy_) {
        object.activeInHierarchy_ = false;
        for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->objectDeactivated(object);
        for (auto& c : object.components_) deactivateComponent(*c);
    }
    for (auto& c : object.components_) runDestroyCallbacks(*c);
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->objectDestroyed(object);
    object.destroyed_ = true;
}

void World::runDestroyCallbacks(Component& component) {
    if (component.destroyed_) return;
    deactivateComponent(component);
    if (component.created_) component.onDestroy();
    component.destroyed_ = true;
    componentsDirty_ = true;
}

void World::releaseObject(Object& object) {
    // Unlink from the hierarchy, free the slot and park the memory until the
    // frame's end (a caller up the stack may still be inside one of its hooks).
    auto& siblings = object.parent_ ? object.parent_->children_ : rootObjects_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    object.parent_ = nullptr;
    std::function<void(Object&)> release = [&](Object& o) {
        for (Object* child : o.children_) release(*child);
        o.children_.clear();
        Slot& slot = slots_[o.id_.slot];
        if (++slot.generation == 0) slot.generation = 1;
        graveyard_.push_back(std::move(slot.object));
        freeSlots_.push_back(o.id_.slot);
        --liveObjects_;
    };
    release(object);
    componentsDirty_ = true;
}

void World::collectGarbage() {
    // Deferred destroys queued during this frame (and by their callbacks).
    while (!pendingDestroy_.empty() || !pendingDestroyComponents_.empty()) {
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (Object* o : objects)
            if (o->destroyed_ && slots_[o->id_.slot].object.get() == o) destroyImmediate(*o);
        auto comps = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (Component* c : comps) runDestroyCallbacks(*c);
    }
    if (componentsDirty_) {
        std::erase_if(components_, [](Component* c) { return c->destroyed_; });
        for (auto& list : stepping_)
            std::erase_if(list, [](Component* c) { return c->destroyed_; });
        std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
        for (auto& slot : slots_)
            if (slot.object)
                std::erase_if(slot.object->components_, [&](std::unique_ptr<Component>& c) {
                    if (!c->destroyed_) return false;
                    componentGraveyard_.push_back(std::move(c));
                    return true;
                });
        componentsDirty_ = false;
    }
    graveyard_.clear();
    componentGraveyard_.clear();
}

void World::advanceTime(double wallDelta) {
    if (wallDelta < 0) wallDelta = 0;
    time_.wallTime += wallDelta;
    float clamped = std::min(static_cast<float>(wallDelta), time_.maximumDeltaTime);
    time_.unscaledDeltaTime = clamped;
    time_.unscaledTime += clamped;
    time_.deltaTime = clamped * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
}

void World::runStarts() {
    // A start may make objects whose own start then runs in the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->onStart();
    }
    std::erase_if(pendingStart_, [](Component* c) {
        if (!c->started_ && !c->destroyed_) return false;
        c->startQueued_ = false;
        return true;
    });
}

void World::step(double wallDelta) {
    advanceTime(wallDelta);
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->beforeStep();
    runStarts();

    auto each = [this](void (Component::*hook)(), std::uint8_t empty, int kind) {
        std::vector<Component*>& list = stepping_[kind];
        // Index loop over the size at entry: components added now wait a frame.
        const std::size_t count = list.size();
        bool foundEmpty = false;
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            if (!(c->stepless_ & empty) && c->started_ && c->isActiveAndEnabled()) (c->*hook)();
            foundEmpty = foundEmpty || (c->stepless_ & empty);
        }
        if (foundEmpty) std::erase_if(list, [empty](Component* c) { return c->stepless_ & empty; });
    };

    fixedAccumulator_ += time_.deltaTime;
    int fixedSteps = 0;
    while (time_.fixedDeltaTime > 0 && fixedAccumulator_ >= time_.fixedDeltaTime &&
           fixedSteps < 8) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        each(&Component::onFixedStep, Component::kNoFixedStep, 0);
        for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->fixedStep();
        ++fixedSteps;
    }
    if (fixedSteps == 8) fixedAccumulator_ = 0;  // never spiral after a stall

    each(&Component::onStep, Component::kNoStep, 1);
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->step();
    each(&Component::onLateStep, Component::kNoLateStep, 2);
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->lateStep();

    collectGarbage();
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->frameEnd();
    collectGarbage();
}

void World::broadcastAppPause(bool paused) {
    awayDepth_ = paused ? awayDepth_ + 1 : std::max(awayDepth_ - 1, 0);
    std::vector<Component*> list = components_;
    for (Component* c : list)
        if (!c->destroyed_ && c->created_) c->onAppPause(paused);
}

void World::broadcastAppFocus(bool focused) {
    std::vector<Component*> list = components_;
    for (Component* c : list)
        if (!c->destroyed_ && c->created_) c->onAppFocus(focused);
}

void World::broadcastQuit() {
    std::vector<Component*> list = components_;
    for (Component* c : list)
        if (!c->destroyed_ && c->created_) c->onQuit();
}

}  // namespace qv
