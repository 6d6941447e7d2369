#pragma once
// A node of the scene: name, layer, active flag, transform, children and
// components. Objects are owned by the World and reached through ObjectId.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object_id.h"
#include "platform/scene/transform.h"

namespace qv {

class World;

class Object {
  public:
    Object(World& world, ObjectId id, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    World& world() const { return *world_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Render and raycast layer, 0..31.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Survives single-scene loads (and is moved out of its scene). Only a root
    // object leaves its scene: a kept child still goes with its root.
    bool keepAcrossLoads() const { return keep_; }
    void setKeepAcrossLoads(bool keep);
    // The scene this object belongs to. Children follow their parent's scene;
    // objects kept across loads are in kKeptScene.
    static constexpr int kKeptScene = -1;
    int sceneId() const { return sceneId_; }
    // Sets the scene of this object and all its descendants.
    void setSceneId(int sceneId);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy.
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Moves this object under parent (nullptr: the scene root), last among its
    // siblings. keepWorld keeps its world placement by adjusting the local one.
    void setParent(Object* parent, bool keepWorld = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(static_cast<int>(siblingCount()) - 1); }
    void setAsFirstSibling() { setSiblingIndex(0); }
    // Child by slash-separated path of names, e.g. "SafeArea/songgroups".
    Object* find(std::string_view path) const;
    bool isDescendantOf(const Object& ancestor) const;

    // Components.
    template <class T, class... A>
    T& addComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T& getOrAddComponent() {
        if (T* t = getComponent<T>()) return *t;
        return addComponent<T>();
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Object* child : children_)
            if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Object* child : children_) child->getComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyed() const { return destroyed_; }

  private:
    friend class World;
    friend class Transform;
    void attach(std::unique_ptr<Component> component);
    std::size_t siblingCount() const;
    void refreshActiveInHierarchy();

    World* world_;
    ObjectId id_;
    std::string name_;
    int layer_ = 0;
    int sceneId_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keep_ = false;
    bool destroyed_ = false;
    Transform transform_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace qv
