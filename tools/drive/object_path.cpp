/*
 * Resolves slash-separated script paths to objects by walking the whole scene tree. A path is cut
 * into parts, each object's name is compared with the last part, and only on a match are its
 * ancestors checked against the rest. findObject then prefers an active match from that list.
 */
#include "object_path.h"

#include <string>

#include "platform/scene/world.h"

namespace qv::drive {
namespace {

// Empty parts are dropped, so "/Shop//Buy/" gives Shop and Buy. The parts are views into path,
// whose text must outlive them.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// True when parts[0..n-1] appear in order among the ancestors of o.
bool ancestorsMatch(const Object& o, const std::vector<std::string_view>& parts, std::size_t n) {
    const Object* a = o.parent();
    // Taking the nearest matching ancestor leaves the most levels for the remaining parts, so no
    // backtracking is needed.
    while (n > 0 && a) {
        if (a->name() == parts[n - 1]) --n;
        a = a->parent();
    }
    return n == 0;
}

// parts must not be empty; findAll returns early to ensure that.
void visit(Object& o, const std::vector<std::string_view>& parts, std::vector<Object*>& out) {
    if (o.name() == parts.back() && ancestorsMatch(o, parts, parts.size() - 1)) out.push_back(&o);
    for (Object* c : o.children()) visit(*c, parts, out);
}

}  // namespace

std::vector<Object*> findAll(const World& world, std::string_view path) {
    std::vector<Object*> out;
    auto parts = splitPath(path);
    if (parts.empty()) return out;
    for (Object* root : world.roots()) visit(*root, parts, out);
    return out;
}

Object* findObject(const World& world, std::string_view path) {
    auto all = findAll(world, path);
    for (Object* o : all)
        if (o->activeInHierarchy()) return o;
    return all.empty() ? nullptr : all.front();
}

std::string fullPath(const Object& object) {
    std::string path = object.name();
    for (const Object* a = object.parent(); a; a = a->parent()) path = a->name() + "/" + path;
    return path;
}

}  // namespace qv::drive
