/*
 * Keeps one process-wide list of named getter and setter pairs, with registration, lookup and
 * listing each taking the same mutex while they walk it.
 */
#include "platform/anim/property_bindings.h"

#include <deque>
#include <mutex>

namespace qv {
namespace {

// A deque keeps addresses stable: animators hold pointers into it.
std::deque<FloatProperty>& table() {
    // Built on first use, so define() also works during another file's static initialisation.
    static std::deque<FloatProperty> properties;
    return properties;
}

std::mutex& tableMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

void PropertyBindings::define(std::string name, std::function<bool(Object&, float&)> get,
                              std::function<bool(Object&, float)> set) {
    std::lock_guard lock(tableMutex());
    for (FloatProperty& p : table())
        if (p.name == name) {
            // Overwritten in place: a pointer from an earlier find() stays valid and reaches the
            // new functions.
            p.get = std::move(get);
            p.set = std::move(set);
            return;
        }
    table().push_back({std::move(name), std::move(get), std::move(set)});
}

const FloatProperty* PropertyBindings::find(std::string_view name) {
    std::lock_guard lock(tableMutex());
    for (const FloatProperty& p : table())
        if (p.name == name) return &p;
    return nullptr;
}

std::vector<std::string> PropertyBindings::names() {
    std::lock_guard lock(tableMutex());
    std::vector<std::string> out;
    // Registration order; a redefined name keeps its original place.
    for (const FloatProperty& p : table()) out.push_back(p.name);
    return out;
}

}  // namespace qv
