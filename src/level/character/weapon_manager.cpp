/*
 * Turns the weapon rows into a map from template name to loaded template. Init rebuilds the row
 * list and then loads what the rows name; Find only reads the map, so a name that failed to load
 * gives null there.
 */
#include "level/character/weapon_manager.h"

#include <fmt/ranges.h>
#include "data/weapon_data.h"

#include "platform/base/log.h"
#include "platform/scene/template_library.h"

namespace qv::game {

void WeaponManager::Init() {
    SetData();
    MonoSingleton::Init();
}

void WeaponManager::SetData() {
    weaponDatas.clear();
    // Only addresses are kept, so they hold as long as the data table leaves its rows in place.
    for (const WeaponData& row : WeaponDataManager::Instance().GetAllItem())
        weaponDatas.push_back(&row);
    LoadWeapons();
}

void WeaponManager::LoadWeapons() {
    std::vector<std::string> missing;
    for (const WeaponData* row : weaponDatas) {
        load(row->LeftWeaponStr, missing);
        // A row with "axe" for both hands loads "axe" once, then "axeDouble"; the pair's name
        // always comes from the left hand.
        if (row->RightWeaponStr != row->LeftWeaponStr) load(row->RightWeaponStr, missing);
        load(row->LeftWeaponStr + "Double", missing);
    }
    if (!missing.empty())
        log::warn("weapon templates not in the package: {}", fmt::join(missing, ", "));
}

// Absent templates are gathered for one joint warning, while one that exists but fails to load is
// reported at once. Neither stops the remaining rows.
void WeaponManager::load(const std::string& name, std::vector<std::string>& missing) {
    TemplateLibrary& templates = GameContext::current().templates();
    const std::string path = "Weapons/" + name;
    if (!templates.exists(path)) {
        missing.push_back(path);
        return;
    }
    auto loaded = templates.load(path);
    if (!loaded) {
        log::error("weapon template {} cannot be used: {}", path, loaded.error().text());
        return;
    }
    // Stored under the bare name, without "Weapons/", as SetWeapon looks it up.
    AddData(name, *loaded);
}

void WeaponManager::AddData(const std::string& key, std::shared_ptr<const Template> tpl) {
    weaponDic[key] = std::move(tpl);
}

std::shared_ptr<const Template> WeaponManager::Find(std::string_view name) const {
    auto it = weaponDic.find(name);
    return it == weaponDic.end() ? nullptr : it->second;
}

}  // namespace qv::game
