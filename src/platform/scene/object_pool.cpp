/*
 * Hands out objects per source, a template or a prototype, and takes them back for reuse. Both
 * kinds of spawn first try reuse, which pops a parked id and restores the object, and otherwise
 * make a new one that adopt records in members_. That map links each object to its Source and says
 * whether it is parked, so recycle knows which list to return it to. Objects are held by id and
 * looked up in the World before use, since they can be destroyed elsewhere.
 */
#include "platform/scene/object_pool.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/template_instantiate.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

void restoreComponents(Object& o) {
    for (auto& c : o.components())
        if (!c->destroyed())
            if (auto* r = dynamic_cast<PoolRestore*>(c.get())) r->restoreFromTemplate();
    for (Object* child : std::vector<Object*>(o.children())) restoreComponents(*child);
}

}  // namespace

Object& ObjectPool::holder() {
    // Made on first need, and made again if the earlier holder was destroyed. Being inactive and
    // kept, it keeps parked children inactive and draws them into the kept scene.
    if (Object* h = world_->get(holder_)) return *h;
    Object& h = world_->create("ObjectPool");
    h.setActive(false);
    h.setKeepAcrossLoads(true);
    holder_ = h.id();
    return h;
}

void ObjectPool::restoreTransform(const Source& source, Object& o) const {
    Transform& t = o.transform();
    if (source.tpl) {
        const TemplateNode& root = source.tpl->nodes()[source.tpl->roots().front()];
        t.setLocalPosition(root.position);
        t.setLocalRotation(root.rotation);
        t.setLocalScale(root.scale);
    } else if (Object* p = world_->get(source.prototype)) {
        t.setLocalPosition(p->transform().localPosition());
        t.setLocalRotation(p->transform().localRotation());
        t.setLocalScale(p->transform().localScale());
    }
}

Object* ObjectPool::reuse(Source& source, Object* parent) {
    while (!source.parked.empty()) {
        ObjectId id = source.parked.back();
        source.parked.pop_back();
        Object* o = world_->get(id);
        if (!o) continue;
        members_[id].parked = false;
        o->setParent(parent, false);
        if (!parent) o->setSceneId(world_->defaultSceneId());  // out of the kept holder
        restoreTransform(source, *o);
        // Restoring comes before setActive, so the object does not become active with leftovers of
        // its last use.
        restoreComponents(*o);
        o->setActive(true);
        return o;
    }
    return nullptr;
}

Object* ObjectPool::adopt(Source& source, Object* made) {
    if (!made) return nullptr;
    // The Source pointer stays valid when the maps grow, because each Source is allocated on its
    // own behind a unique_ptr.
    members_[made->id()] = {&source, false};
    made->setActive(true);
    return made;
}

Object* ObjectPool::spawn(const std::shared_ptr<const Template>& tpl, Object* parent) {
    if (!tpl || tpl->roots().empty()) return nullptr;
    auto& slot = byTemplate_[tpl.get()];
    // The Source shares ownership of the template, so the address used as key cannot pass to
    // another template while the entry exists.
    if (!slot) slot = std::make_unique<Source>(Source{tpl, {}, {}});
    if (Object* o = reuse(*slot, parent)) return o;
    return adopt(*slot, tpl->instantiate(*world_, parent));
}

Object* ObjectPool::spawn(const std::shared_ptr<const Template>& tpl, Object* parent,
                          const glm::vec3& position) {
    Object* o = spawn(tpl, parent);
    // Set after the spawn, because reuse writes the source's own local position and would
    // overwrite an earlier value.
    if (o) o->transform().setLocalPosition(position);
    return o;
}

TemplateResult<Object*> ObjectPool::spawn(TemplateLibrary& templates, std::string_view name,
                                          Object* parent) {
    auto loaded = templates.load(name);
    if (!loaded) return loaded.error();
    if (Object* o = spawn(*loaded, parent)) return o;
    return TemplateError{"", 0, "'" + std::string(name) + "' holds no object"};
}

Object* ObjectPool::spawn(const Object& prototype, Object* parent) {
    auto& slot = byPrototype_[prototype.id()];
    if (!slot) slot = std::make_unique<Source>(Source{nullptr, prototype.id(), {}});
    if (Object* o = reuse(*slot, parent)) return o;
    return adopt(*slot, instantiateCopy(prototype, parent));
}

void ObjectPool::recycle(Object& o) {
    if (o.destroyed()) return;
    auto it = members_.find(o.id());
    if (it == members_.end()) {
        log::debug("'{}' was not spawned by the pool: destroyed instead", o.name());
        world_->destroy(o);
        return;
    }
    if (it->second.parked) return;
    // Marked before the deactivation, so a second recycle of the same object from a disable
    // callback returns at once.
    it->second.parked = true;
    // Deactivated first, so its disable callbacks see it where it was.
    o.setActive(false);
    o.setParent(&holder(), false);
    // Listed last, so a spawn during the steps above cannot hand out an object still being parked.
    it->second.source->parked.push_back(o.id());
}

void ObjectPool::recycle(ObjectId id) {
    if (Object* o = world_->get(id)) recycle(*o);
}

bool ObjectPool::isSpawned(ObjectId id) const {
    auto it = members_.find(id);
    return it != members_.end() && !it->second.parked && world_->get(id);
}

std::size_t ObjectPool::parkedCount() const {
    std::size_t n = 0;
    for (auto& [id, m] : members_)
        if (m.parked && world_->get(id)) ++n;
    return n;
}

void ObjectPool::clear() {
    for (auto& [id, m] : members_)
        if (m.parked)
            if (Object* o = world_->get(id)) world_->destroy(*o);
}

void ObjectPool::objectDestroyed(Object& o) {
    auto it = members_.find(o.id());
    if (it == members_.end()) return;
    // Only parked objects are in the list; removing the id here keeps dead entries from piling up.
    if (it->second.parked) std::erase(it->second.source->parked, o.id());
    members_.erase(it);
}

}  // namespace qv
