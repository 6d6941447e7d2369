#pragma once
// How the weapon choices name a weapon: shop rows carry its id as digits,
// weapon rows the text key of its name.

#include <optional>
#include <string>
#include <string_view>

namespace qv::game {

class WeaponData;

// The weapon id a shop row's productID names; none unless it is whole digits.
std::optional<int> WeaponIdOf(std::string_view productID);

// The weapon's name in the current language. A key the language has no text
// for shows the weapon's model name, never the key itself.
std::string WeaponDisplayName(const WeaponData& weapon);
// Its description in the current language; empty when there is none.
std::string WeaponDisplayInfo(const WeaponData& weapon);

}  // namespace qv::game
