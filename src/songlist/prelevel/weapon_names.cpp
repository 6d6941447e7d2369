/*
 * Turns a shop row's product string into a weapon id, and a weapon's text keys into words of the
 * current language. Both display functions share one lookup, which treats an empty text like a
 * missing one.
 */
#include "songlist/prelevel/weapon_names.h"

#include <charconv>

#include "data/languages_manager.h"
#include "data/weapon_data.h"

namespace qv::game {
namespace {

std::optional<std::string> textOf(std::string_view key) {
    const auto& texts = LanguagesManager::Instance().GetAllItem();
    auto it = texts.find(key);
    if (it == texts.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

}  // namespace

std::optional<int> WeaponIdOf(std::string_view productID) {
    int id = 0;
    const char* end = productID.data() + productID.size();
    auto [at, error] = std::from_chars(productID.data(), end, id);
    // Parsing must reach the end: from_chars alone would read "12a" as 12.
    if (productID.empty() || error != std::errc{} || at != end) return std::nullopt;
    return id;
}

std::string WeaponDisplayName(const WeaponData& weapon) {
    if (auto text = textOf(weapon.Name)) return *text;
    return weapon.LeftWeaponStr;
}

std::string WeaponDisplayInfo(const WeaponData& weapon) {
    return textOf(weapon.Info).value_or("");
}

}  // namespace qv::game
