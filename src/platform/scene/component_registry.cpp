/*
 * Keeps one process-wide table of component types, filled through add() and searched linearly by
 * name or C++ class. A mutex guards each walk over the table, but the returned pointers and
 * references are used after it is released, so registration should be finished before other
 * threads read the entries.
 */
#include "platform/scene/component_registry.h"

#include <deque>
#include <mutex>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

// Stable addresses: Builders keep a pointer into this table.
std::deque<ComponentType>& table() {
    // A deque does not move existing elements when one is appended at the end, which a vector
    // could do.
    static std::deque<ComponentType> types;
    return types;
}
std::mutex& tableMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

ComponentType& ComponentRegistry::add(std::string name, std::type_index cppType,
                                      std::function<std::unique_ptr<Component>()> make) {
    std::lock_guard lock(tableMutex());
    for (ComponentType& t : table())
        if (t.name == name) {
            // Registering twice (a second world in the same process) replaces the fields.
            t.cppType = cppType;
            // The entry is reused in place, so pointers to it stay valid, while pointers to its
            // old fields and actions do not.
            t.make = std::move(make);
            t.fields.clear();
            t.actions.clear();
            return t;
        }
    ComponentType& added = table().emplace_back();
    added.name = std::move(name);
    added.cppType = cppType;
    added.make = std::move(make);
    return added;
}

const ComponentType* ComponentRegistry::typeOf(const Component& component) {
    // typeid on a polymorphic reference yields the dynamic class, so an unregistered subclass
    // gives null rather than its base's entry.
    const std::type_index wanted(typeid(component));
    std::lock_guard lock(tableMutex());
    for (const ComponentType& t : table())
        if (t.cppType == wanted) return &t;
    return nullptr;
}

Object* referencedObject(const Component& owner, ObjectId id) {
    // An empty id returns before world() is called, so the owner need not be on an object in that
    // case.
    return id ? owner.world().get(id) : nullptr;
}

const ComponentType* ComponentRegistry::find(std::string_view name) {
    std::lock_guard lock(tableMutex());
    for (const ComponentType& t : table())
        if (t.name == name) return &t;
    return nullptr;
}

std::vector<std::string> ComponentRegistry::names() {
    std::lock_guard lock(tableMutex());
    std::vector<std::string> out;
    for (const ComponentType& t : table()) out.push_back(t.name);
    return out;
}

}  // namespace qv
