/*
 * Gives weapon rows their column map and answers questions about them. The columns are fixed data,
 * while what the player changes goes through SavedKey into the preferences, so the const setters
 * alter the store and leave the row as it was. IsTrying joins the two sides: the trial length
 * comes from the row and the trial start from the preferences. The manager's methods filter the
 * loaded rows by UnlockType and hand out pointers to them.
 */
#include "data/weapon_data.h"

#include <chrono>

#include <fmt/format.h>

#include "core/game_context.h"
#include "data/saved_date.h"
#include "data/table_util.h"
#include "platform/base/log.h"
#include "platform/base/number_format.h"
#include "platform/base/preferences.h"
#include "platform/base/text.h"

namespace qv::game {
namespace {

// Looked up on each call, so the store is that of the current game context.
Preferences& prefs() {
    return GameContext::current().preferences();
}

// The default of the weapon's trial dates: long before any trial.
WallTime year2000() {
    using namespace std::chrono;
    return WallTime{sys_days{year{2000} / January / 1}};
}

}  // namespace

// The map is built once and returned by reference. Each string must match a column name exactly,
// including the mixed case of "Id" and "isTest".
const TableFields<WeaponData>& WeaponData::Fields() {
    static const auto fields = TableFields<WeaponData>()
                                   .field("Id", &WeaponData::Id)
                                   .field("Name", &WeaponData::Name)
                                   .field("LeftWeaponStr", &WeaponData::LeftWeaponStr)
                                   .field("RightWeaponStr", &WeaponData::RightWeaponStr)
                                   .field("IconStr", &WeaponData::IconStr)
                                   .field("Info", &WeaponData::Info)
                                   .field("UnlockType", &WeaponData::UnlockType)
                                   .field("UnlockNum", &WeaponData::UnlockNum)
                                   .field("PositionPostfix", &WeaponData::PositionPostfix)
                                   .field("ShowType", &WeaponData::ShowType)
                                   .field("LimitedIcon", &WeaponData::LimitedIcon)
                                   .field("isTest", &WeaponData::isTest)
                                   .field("BuffList", &WeaponData::BuffList)
                                   .field("IsNew", &WeaponData::IsNew)
                                   .field("IsNeedShowTryTips", &WeaponData::IsNeedShowTryTips)
                                   .field("TryDuration", &WeaponData::TryDuration);
    return fields;
}

int WeaponData::GetUnlockNum(int i) const {
    return TableUtil::UnlockNumAt(UnlockNum, i);
}

std::vector<int> WeaponData::GetBuffIds() const {
    std::vector<int> ids;
    // Empty entries are skipped and blanks trimmed before parsing, so "3, x,,5" gives 3 and 5.
    // Duplicates are kept.
    for (const std::string& entry : split(BuffList, ',', SplitMode::SkipEmpty))
        if (const auto id = parseInt(trim(entry))) ids.push_back(*id);
    return ids;
}

bool WeaponData::IsTrying() const {
    if (UnlockType != kTrialA && UnlockType != kTrialB) return false;
    // Minutes become seconds here. With TryDuration 10 the trial has 600 s: after 598 s there are
    // 2 left and it still runs, after 599 s exactly 1 is left and it is over. A weapon never tried
    // has the default start in 2000, so its time is long used up.
    const double elapsed = std::chrono::duration<double>(gameNow() - LastTryDateTime()).count();
    return TryDuration * 60.0 - elapsed > 1.0;
}

std::string WeaponData::SavedKey(std::string_view suffix) const {
    // The Id is part of each saved name, so giving a row another Id cuts it off from the player's
    // saved state.
    return fmt::format("Weapon_{}{}", Id, suffix);
}

int WeaponData::LockType() const {
    // Once SetLockType has stored a value, that value wins over the column, even if the table
    // later changes.
    return prefs().getInt(SavedKey("_LockType"), UnlockType);
}
void WeaponData::SetLockType(int value) const {
    prefs().setInt(SavedKey("_LockType"), value);
}
void WeaponData::SetIsUnlock(bool value) const {
    prefs().setInt(SavedKey("_isUnlock"), value ? 1 : 0);
}
int WeaponData::TryTimes() const {
    return prefs().getInt(SavedKey("_TryTimes"));
}
void WeaponData::SetTryTimes(int value) const {
    prefs().setInt(SavedKey("_TryTimes"), value);
}
WallTime WeaponData::TryWeaponShowTime() const {
    return readSavedDate(SavedKey("_TryWeaponShowTime"), year2000());
}
void WeaponData::SetTryWeaponShowTime(WallTime value) const {
    writeSavedDate(SavedKey("_TryWeaponShowTime"), value);
}
WallTime WeaponData::LastTryDateTime() const {
    return readSavedDate(SavedKey("_LastTryDateTime"), year2000());
}
void WeaponData::SetLastTryDateTime(WallTime value) const {
    writeSavedDate(SavedKey("_LastTryDateTime"), value);
}

const WeaponData* WeaponDataManager::GetItem(int key) const {
    // The qualified name reaches the base class lookup; without it this method would call itself.
    const WeaponData* row = TableManager::GetItem(key);
    if (!row) log::error("wData为空");
    return row;
}

const WeaponData* WeaponDataManager::GetInsertWeapon() const {
    // The pointer leads into mItemArray, so it must not be kept beyond a change of the loaded
    // rows.
    for (const WeaponData& row : mItemArray)
        if (row.UnlockType == WeaponData::kInsertWeapon) return &row;
    return nullptr;
}

std::vector<const WeaponData*> WeaponDataManager::GetVIPWeapons() const {
    std::vector<const WeaponData*> rows;
    for (const WeaponData& row : mItemArray)
        if (row.UnlockType == static_cast<int>(WeaponLockType::VIP)) rows.push_back(&row);
    return rows;
}

}  // namespace qv::game
