/*
 * Records failed lookups by name and turns them into warnings. A miss becomes a "kind 'name'" key,
 * is stored in the running game's statics and goes to the game log unless the same asker already
 * reported it. The scene object search feeds its own misses into the same path.
 */
#include "core/missing_lookup.h"

#include <filesystem>
#include <typeindex>

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

struct Missed {
    // Two askers missing one sprite leave one entry here and two in warned.
    std::set<std::string> names;   // "kind 'name'"
    std::set<std::string> warned;  // "kind 'name' asker"
};

Missed* missed() {
    if (!GameContext::exists()) return nullptr;
    return &GameContext::current().statics<Missed>(typeid(Missed));
}

}  // namespace

std::string_view lookupKindName(LookupKind kind) {
    switch (kind) {
        case LookupKind::Template:
            return "template";
        case LookupKind::Child:
            return "child object";
        case LookupKind::SceneObject:
            return "scene object";
        case LookupKind::Sprite:
            return "sprite";
        case LookupKind::Sound:
            return "sound";
        case LookupKind::Component:
            return "component";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "name";
}

std::string askerOf(const std::source_location& where) {
    return std::filesystem::path(where.file_name()).filename().string() + ":" +
           std::to_string(where.line());
}

void warnMissing(LookupKind kind, std::string_view name, std::string_view asker) {
    std::string key = fmt::format("{} '{}'", lookupKindName(kind), name);
    // Without a running game there is nowhere to remember the miss, so each call warns.
    if (Missed* m = missed()) {
        m->names.insert(key);
        // Once per name and asker: the same name missed by another asker is news too.
        if (!m->warned.insert(key + " " + std::string(asker)).second) return;
    }
    GameLog::Warn("missing {0} (asked by {1})", key, asker);
}

Object* requireSceneObject(std::string_view name, std::string_view asker) {
    // No game gives null without a warning, so a null result does not prove that a miss was
    // recorded.
    if (!GameContext::exists()) return nullptr;
    Object* found = GameContext::current().world().findByName(name);
    if (!found) warnMissing(LookupKind::SceneObject, name, asker);
    return found;
}

std::set<std::string> missedLookups() {
    const Missed* m = missed();
    return m ? m->names : std::set<std::string>{};
}

}  // namespace qv::game
