#pragma once
// A weapon of the runner (a row of "WeaponData"). The player's state for the
// weapon lives in the preferences under "Weapon_<Id>_..." and is read and
// written on every access.

#include <string>
#include <string_view>
#include <vector>

#include "data/table_fields.h"
#include "data/table_manager.h"
#include "platform/base/clock.h"

namespace qv::game {

enum class WeaponLockType : int { OPEN = 0, DIAMOND = 1, ADVERTISEMENT = 2, VIP = 3 };

class WeaponData : public ITableItem {
  public:
    // UnlockType values beyond WeaponLockType.
    static constexpr int kListedFirst = 5;   // the shop lists it first
    static constexpr int kTrialA = 6;        // can be tried for a time
    static constexpr int kTrialB = 7;        // can be tried for a time
    static constexpr int kInsertWeapon = 8;  // offered by the song list's offer card

    int Id = 0;
    std::string Name;
    std::string LeftWeaponStr;  // template under "Weapons/"; + "Double" for the left variant
    std::string RightWeaponStr;
    std::string IconStr;
    std::string Info;
    int UnlockType = 0;
    std::string UnlockNum;        // "|"-list of unlock amounts
    std::string PositionPostfix;  // suffix of the attachment point on the runner
    int ShowType = 0;
    int LimitedIcon = 0;   // 1: limited badge
    bool isTest = false;   // its column must stay empty
    std::string BuffList;  // comma-separated BuffData ids; empty for none
    int IsNew = 0;
    int IsNeedShowTryTips = 0;
    int TryDuration = 0;  // minutes

    static const TableFields<WeaponData>& Fields();
    int Key() const override { return Id; }

    // Entry i of UnlockNum; 2147483647 (with an error line) past its end.
    int GetUnlockNum(int i) const;
    bool ExistBuff() const { return !BuffList.empty(); }
    // The buff ids of BuffList in the order written; entries that are not
    // whole numbers are left out.
    std::vector<int> GetBuffIds() const;
    // A trial weapon (UnlockType 6 or 7) whose trial has more than 1 s left.
    bool IsTrying() const;

    int LockType() const;  // default: the UnlockType column
    void SetLockType(int value) const;
    bool IsUnlock() const { return true; }  // every weapon is unlocked
    void SetIsUnlock(bool value) const;
    int TryTimes() const;
    void SetTryTimes(int value) const;
    WallTime TryWeaponShowTime() const;  // default 2000-01-01
    void SetTryWeaponShowTime(WallTime value) const;
    WallTime LastTryDateTime() const;  // start of the trial; default 2000-01-01
    void SetLastTryDateTime(WallTime value) const;

    std::string SavedKey(std::string_view suffix) const;  // "Weapon_<Id>" + suffix
};

class WeaponDataManager : public TableManager<WeaponData, WeaponDataManager> {
  public:
    WeaponDataManager() : TableManager("WeaponData") {}

    // The row, or null with the error line "wData为空".
    const WeaponData* GetItem(int key) const;
    // The first row offered by the song list's offer card, or null.
    const WeaponData* GetInsertWeapon() const;
    // The rows of unlock type 3 (VIP), in file order. The shop's weapon tab
    // asks for them by their type number; both names give the same list.
    std::vector<const WeaponData*> GetVIPWeapons() const;
    std::vector<const WeaponData*> GetTypeThreeWeapons() const { return GetVIPWeapons(); }
};

}  // namespace qv::game
