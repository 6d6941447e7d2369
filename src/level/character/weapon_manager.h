#pragma once
// The weapon templates of the game, loaded once on first use and kept: per
// weapon row its left and right hand templates and the pair shown as its
// icon ("Weapons/<left>Double").

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/mono_singleton.h"
#include "platform/scene/template.h"

namespace qv::game {

class WeaponData;

class WeaponManager : public MonoSingleton<WeaponManager> {
  public:
    std::vector<const WeaponData*> weaponDatas;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> weaponDic;

    void Init() override;
    void SetData();
    void LoadWeapons();
    void AddData(const std::string& key, std::shared_ptr<const Template> tpl);
    // The template stored under `name`, or none.
    std::shared_ptr<const Template> Find(std::string_view name) const;

  private:
    void load(const std::string& name, std::vector<std::string>& missing);
};

}  // namespace qv::game
