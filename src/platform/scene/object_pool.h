#pragma once
// Reuses objects made from a template or copied from a prototype object.
// Spawn hands out a parked object when there is one, else makes a new one; a
// reused object gets back its template's local transform, every component that
// implements PoolRestore puts back what the template set (materials, colours),
// and the object is active. Recycle deactivates it and parks it under the
// pool's holder (kept across scene loads). Recycling twice is harmless; a
// spawned object that is destroyed is simply forgotten.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/object_id.h"
#include "platform/scene/template_error.h"
#include "platform/scene/world_service.h"

namespace qv {

class Object;
class Template;
class TemplateLibrary;
class World;

// Implemented by components whose state a pooled object must lose between
// uses (a renderer's per-instance materials, say). Called on reuse, before the
// object is active again.
class PoolRestore {
  public:
    virtual ~PoolRestore() = default;
    virtual void restoreFromTemplate() = 0;
};

class ObjectPool : public WorldService {
  public:
    explicit ObjectPool(World& world) : world_(&world) {}

    Object* spawn(const std::shared_ptr<const Template>& source, Object* parent = nullptr);
    // Local position under parent.
    Object* spawn(const std::shared_ptr<const Template>& source, Object* parent,
                  const glm::vec3& position);
    TemplateResult<Object*> spawn(TemplateLibrary& templates, std::string_view name,
                                  Object* parent = nullptr);
    // A copy of a live object (see instantiateCopy), reused like the above.
    Object* spawn(const Object& prototype, Object* parent = nullptr);

    // Parks a spawned object. One the pool did not make is destroyed instead.
    void recycle(Object& object);
    void recycle(ObjectId object);

    bool isSpawned(ObjectId object) const;  // handed out and not recycled
    std::size_t parkedCount() const;
    // Destroys every parked object.
    void clear();
    Object& holder();

    void objectDestroyed(Object& object) override;

  private:
    struct Source {
        std::shared_ptr<const Template> tpl;
        ObjectId prototype{};
        std::vector<ObjectId> parked;
    };
    struct Member {
        Source* source;
        bool parked;
    };
    Object* reuse(Source& source, Object* parent);
    void restoreTransform(const Source& source, Object& object) const;
    Object* adopt(Source& source, Object* made);

    World* world_;
    ObjectId holder_{};
    std::unordered_map<const Template*, std::unique_ptr<Source>> byTemplate_;
    std::unordered_map<ObjectId, std::unique_ptr<Source>> byPrototype_;
    std::unordered_map<ObjectId, Member> members_;
};

}  // namespace qv
