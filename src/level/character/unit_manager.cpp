/*
 * Keeps plain pointers to the registered units and remembers which one is the player. Since the
 * units are owned elsewhere, each has to leave the list before it is deleted, either through
 * Destroy, which also notifies the unit, or through Forget, which does not.
 */
#include "level/character/unit_manager.h"

#include <algorithm>

#include "level/character/player.h"
#include "level/character/unit_info.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace qv::game {

namespace {

std::string unitName(const Unit& unit) {
    UnitInfo* info = unit.GetUnitInfo();
    return info ? info->object().name() : std::string("null");
}

}  // namespace

// Adding a unit twice has no effect. The first player registered stays the player: a second one is
// listed but does not replace it while mPlayer is set.
void UnitManager::Add(Unit& unit) {
    if (std::ranges::find(mUnitInfos, &unit) != mUnitInfos.end()) return;
    if (!mPlayer && unit.UnitType() == EUnitType::EUT_Player)
        mPlayer = dynamic_cast<Player*>(&unit);
    mUnitInfos.push_back(&unit);
    log::info("UnitManager add [{}],  a total of [{}] units.", unitName(unit), mUnitInfos.size());
}

void UnitManager::Destroy(Unit& unit) {
    if (mPlayer == &unit) mPlayer = nullptr;
    std::erase(mUnitInfos, &unit);
    log::info("UnitManager destroy [{}],  a total of [{}] units.", unitName(unit),
              mUnitInfos.size());
    // Called last, so code run from OnDestroy no longer finds this unit in the registry.
    unit.OnDestroy();
}

void UnitManager::CleanEmptyObject() {
    std::erase_if(mUnitInfos, [this](Unit* unit) {
        if (unit->GetUnitInfo()) return false;
        if (mPlayer == unit) mPlayer = nullptr;
        return true;
    });
    log::info("UnitManager Clean Empty Object, remaining [{}] units", mUnitInfos.size());
}

void UnitManager::DestroyAll() {
    // Collected first because OnDestroy may itself change mUnitInfos, which would break a loop
    // running over it.
    std::vector<Unit*> others;
    for (Unit* unit : mUnitInfos)
        if (unit->UnitType() != EUnitType::EUT_Player) others.push_back(unit);
    for (Unit* unit : others) {
        unit->OnDestroy();
        std::erase(mUnitInfos, unit);
    }
}

void UnitManager::Forget(Unit& unit) {
    if (mPlayer == &unit) mPlayer = nullptr;
    std::erase(mUnitInfos, &unit);
}

void UnitManager::Reset() {
    mPlayer = nullptr;
    mUnitInfos.clear();
}

}  // namespace qv::game
