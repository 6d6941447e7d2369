#include "platform/scene/template_instantiate.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

// Closes the world's instantiate bracket even when a constructor throws.
struct InstantiateBracket {
    explicit InstantiateBracket(World& world) : world_(world) { world_.beginInstantiate(); }
    ~InstantiateBracket() { world_.endInstantiate(); }
    World& world_;
};

// What a copy of a live object made: each source object's counterpart, and
// each cloned component beside its source.
struct CopyMade {
    std::unordered_map<ObjectId, Object*> counterpart;
    std::vector<std::pair<const Component*, Component*>> clones;
};

// Points every registered reference of each clone at the counterpart of its
// source's target when that target was copied too, else at the same target.
// A reference the source leaves empty stays as clone() made it.
void carryReferences(const CopyMade& made) {
    for (const auto& [source, clone] : made.clones) {
        const ComponentType* type = ComponentRegistry::typeOf(*source);
        if (!type) continue;
        for (const FieldInfo& field : type->fields) {
            if (!field.isReference() || !field.target) continue;
            Object* target = field.target(*source);
            if (!target) continue;
            if (auto it = made.counterpart.find(target->id()); it != made.counterpart.end())
                target = it->second;
            field.resolve(*clone, target);
        }
    }
}

}  // namespace

Template::Template(std::string name, std::vector<TemplateNode> nodes)
    : name_(std::move(name)), nodes_(std::move(nodes)) {
    for (int i = 0; i < static_cast<int>(nodes_.size()); ++i) {
        if (nodes_[i].parent < 0) roots_.push_back(i);
        for (auto& c : nodes_[i].components)
            if (!c.references.empty()) hasReferences_ = true;
    }
}

void Template::build(World& world, Object* parent, int first, int last,
                     std::vector<Object*>& made) const {
    for (int i = first; i < last; ++i) {
        const TemplateNode& node = nodes_[i];
        Object* under = node.parent < 0 || node.parent < first ? parent : made[node.parent];
        Object& o = world.create(node.name, under);
        made[i] = &o;
        // Deactivated before its components arrive: they are created at its
        // first activation instead.
        if (!node.active) o.setActive(false);
        if (node.layer != 0) o.setLayer(node.layer);
        if (node.keep) o.setKeepAcrossLoads(true);
        Transform& t = o.transform();
        t.setLocalPosition(node.position);
        t.setLocalRotation(node.rotation);
        t.setLocalScale(node.scale);
        for (const TemplateComponent& entry : node.components) {
            std::unique_ptr<Component> c = entry.make();
            for (auto& set : entry.setters) set(*c);
            Component& attached = o.addComponent(std::move(c));
            if (!entry.enabled) attached.setEnabled(false);
        }
    }
    if (!hasReferences_) return;
    for (int i = first; i < last; ++i) {
        const TemplateNode& node = nodes_[i];
        const auto& live = made[i]->components();
        // The components this loop reads are the ones just attached, in order.
        std::size_t base = live.size() - node.components.size();
        for (std::size_t k = 0; k < node.components.size(); ++k)
            for (auto& ref : node.components[k].references)
                ref.resolve(*live[base + k], made[ref.target]);
    }
}

std::vector<Object*> Template::instantiateAll(World& world, Object* parent) const {
    std::vector<Object*> made(nodes_.size(), nullptr);
    {
        InstantiateBracket bracket(world);
        build(world, parent, 0, static_cast<int>(nodes_.size()), made);
    }
    std::vector<Object*> out;
    out.reserve(roots_.size());
    for (int r : roots_) out.push_back(made[r]);
    return out;
}

Object* Template::instantiate(World& world, Object* parent) const {
    if (roots_.empty()) return nullptr;
    std::vector<Object*> made(nodes_.size(), nullptr);
    int root = roots_.front();
    {
        InstantiateBracket bracket(world);
        build(world, parent, root, nodes_[root].end, made);
    }
    return made[root];
}

Object* instantiateCopy(const Object& source, Object* parent) {
    World& world = source.world();
    InstantiateBracket bracket(world);
    CopyMade made;
    auto copy = [&](auto& self, const Object& from, Object* under) -> Object& {
        Object& o = world.create(from.name(), under);
        made.counterpart.emplace(from.id(), &o);
        if (!from.activeSelf()) o.setActive(false);
        o.setLayer(from.layer());
        const Transform& t = from.transform();
        o.transform().setLocalPosition(t.localPosition());
        o.transform().setLocalRotation(t.localRotation());
        o.transform().setLocalScale(t.localScale());
        for (auto& c : from.components()) {
            if (c->destroyed()) continue;
            if (auto clone = c->clone()) {
                bool enabled = c->enabled();
                Component& attached = o.addComponent(std::move(clone));
                if (!enabled) attached.setEnabled(false);
                made.clones.emplace_back(c.get(), &attached);
            } else {
                log::warn("copy of '{}' leaves out a component that cannot be cloned", from.name());
            }
        }
        for (Object* child : std::vector<Object*>(from.children())) self(self, *child, &o);
        return o;
    };
    Object& root = copy(copy, source, parent);
    // Before the bracket closes: creation callbacks see the references carried.
    carryReferences(made);
    return &root;
}

}  // namespace qv
