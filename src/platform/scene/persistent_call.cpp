/*
 * Parses wired calls such as "../Status#Text.setText:Hi" and runs them by name. parseCalls only
 * splits the text and checks its form, so a wrong path, type or action shows up at invoke. Each
 * invoke walks the path and looks up type, action and component anew, which lets the same call
 * follow changes in the object tree. invokeAll runs a list in order and goes on after a call that
 * failed.
 */
#include "platform/scene/persistent_call.h"

#include "platform/base/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// ".." climbs, a name descends to the first child of that name. Climbing
// above a root reaches the roots of its scene.
Object* walk(Object& from, std::string_view path) {
    Object* node = &from;
    // True while the walk stands above a root, where node is null yet the path can go on. From a
    // root, "../Status" sets it and then looks for Status among the world's roots; ".." alone ends
    // there and returns null.
    bool atRoots = false;
    const int scene = from.sceneId();
    while (!path.empty() && (node || atRoots)) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // A leading or doubled slash has no effect: "/A//B" walks like "A/B".
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!node) return nullptr;
            atRoots = node->parent() == nullptr;
            node = node->parent();
            continue;
        }
        std::vector<Object*> candidates = atRoots ? from.world().roots() : node->children();
        atRoots = false;
        node = nullptr;
        for (Object* o : candidates)
            if (o->name() == part && o->sceneId() == scene) {
                node = o;
                break;
            }
    }
    return node;
}

}  // namespace

bool PersistentCall::invoke(Object& from) const {
    std::string_view text = call;
    std::string_view argument;
    // The first colon splits, so an argument may hold colons and dots: "Text.setText:a:1.5" passes
    // "a:1.5".
    if (auto colon = text.find(':'); colon != std::string_view::npos) {
        argument = text.substr(colon + 1);
        text = text.substr(0, colon);
    }
    auto dot = text.rfind('.');
    Object* object = walk(from, path);
    const ComponentType* type =
        dot == std::string_view::npos ? nullptr : ComponentRegistry::find(text.substr(0, dot));
    const ActionInfo* action = type ? type->action(text.substr(dot + 1)) : nullptr;
    Component* component = object && action ? type->findOn(*object) : nullptr;
    if (!component) {
        // An unknown type is reported as a missing action.
        log::warn("call '{}#{}' from '{}' has no {}", path, call, from.name(),
                  !object   ? "target object"
                  : !action ? "such action"
                            : "component of that type");
        return false;
    }
    action->call(*component, argument);
    return true;
}

bool parseCalls(std::string_view text, std::vector<PersistentCall>& out) {
    std::vector<PersistentCall> calls;
    while (!text.empty()) {
        auto semi = text.find(';');
        std::string_view entry = trim(text.substr(0, semi));
        text = semi == std::string_view::npos ? std::string_view{} : text.substr(semi + 1);
        // A single ';' right at the end is accepted, since no text is left to loop on; "A.b;;C.d"
        // fails, and out keeps its old content on each failure.
        if (entry.empty()) return false;
        PersistentCall c;
        if (auto hash = entry.find('#'); hash != std::string_view::npos) {
            c.path = std::string(trim(entry.substr(0, hash)));
            entry = trim(entry.substr(hash + 1));
        }
        std::string_view name = entry.substr(0, entry.find(':'));
        if (name.find('.') == std::string_view::npos) return false;
        c.call = std::string(entry);
        calls.push_back(std::move(c));
    }
    if (calls.empty()) return false;
    out = std::move(calls);
    return true;
}

void invokeAll(const std::vector<PersistentCall>& calls, Object& from) {
    // A call may destroy the wiring object; stop once it is gone.
    for (const PersistentCall& c : calls) {
        if (from.destroyed()) return;
        c.invoke(from);
    }
}

}  // namespace qv
