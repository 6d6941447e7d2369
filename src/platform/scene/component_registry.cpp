#include "platform/scene/component_registry.h"

#include <deque>
#include <mutex>

namespace qv {
namespace {

// Stable addresses: Builders keep a pointer into this table.
std::deque<ComponentType>& table() {
    static std::deque<ComponentType> types;
    return types;
}
std::mutex& tableMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

ComponentType& ComponentRegistry::add(std::string name,
                                      std::function<std::unique_ptr<Component>()> make) {
    std::lock_guard lock(tableMutex());
    for (ComponentType& t : table())
        if (t.name == name) {
            // Registering twice (a second world in the same process) replaces the fields.
            t.make = std::move(make);
            t.fields.clear();
            t.actions.clear();
            return t;
        }
    table().push_back({std::move(name), std::move(make), {}});
    return table().back();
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
