#pragma once
// Content that the code asks for by name and does not find. Each miss logs
// one warning, the first time a name of its kind is missed in a game, naming
// what is missing and who asked; a quiet miss would leave a feature that no
// player ever meets. The names missed so far can be read back (the driver
// and the tests list them).

#include <set>
#include <source_location>
#include <string>
#include <string_view>

namespace qv {
class Object;
}

namespace qv::game {

// The kinds of names that are looked up.
enum class LookupKind { Template, Child, SceneObject, Sprite, Sound, Component };

std::string_view lookupKindName(LookupKind kind);

// "game_scene.cpp:258": the call site, for a lookup without a better asker.
std::string askerOf(const std::source_location& where);

// Logs "[WARN]--missing template 'Effect/SpeedUp' (asked by game_scene.cpp:414)"
// once per kind and name while the game lives.
void warnMissing(LookupKind kind, std::string_view name, std::string_view asker);

// The first live object of the running game's world named `name`; a miss
// warns as above, naming `asker`.
Object* requireSceneObject(std::string_view name, std::string_view asker);

// Every "kind 'name'" missed in this game, sorted.
std::set<std::string> missedLookups();

}  // namespace qv::game
