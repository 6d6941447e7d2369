#pragma once
// The player's wallet and profile: gems and revive coins, the star, crown,
// cup and headphone totals, the name, the equipped weapon and the two outfit
// slots. Like DataManager it keeps nothing itself: every property reads or
// writes one preference key; a fresh install's values come from the package
// file "LocalData/Account.json" (AccountData).
//
// One account exists per game, made by DataManager::InitAllData and reached
// through DataManager::mAccount(). There are no add or spend operations:
// callers read a value, change it and write it back.

#include <array>
#include <string>
#include <string_view>

#include "data/account_data.h"
#include "platform/base/clock.h"

namespace qv::game {

class Account {
  public:
    static constexpr std::string_view kJsonPath = "LocalData/Account.json";
    static constexpr int kDefaultWeaponId = 4001;

    // Start-up: reads the package defaults, recounts the totals (from the
    // second start on) and re-arms the daily offers, makes sure the default
    // outfit is owned, and stores now as the login date. A missing or
    // malformed "LocalData/Account.json" throws TableError naming it, before
    // anything is stored.
    void Init();

    const AccountData& mData() const { return mData_; }

    std::string Name() const;
    void SetName(std::string_view value);
    int Gem() const;
    void SetGem(int value);
    int TotalGem() const;
    void SetTotalGem(int value);
    int CostGem() const;
    void SetCostGem(int value);
    int ResCoin() const;
    void SetResCoin(int value);
    int TotalResCoin() const;
    void SetTotalResCoin(int value);
    int CostResCoin() const;
    void SetCostResCoin(int value);
    int TotalStar() const;
    // Reports "main_future_complete" when the new total first reaches the
    // star weapon's unlock number.
    void SetTotalStar(int value);
    int TotalCrown() const;
    void SetTotalCrown(int value);
    int TotalCup() const;
    void SetTotalCup(int value);
    int TotalheadPhone() const;
    void SetTotalheadPhone(int value);

    int SelectedWeaponId() const;
    // Stores the weapon and tells the song list ("EquipWeapon" on "Level")
    // while the UI root is up.
    void SetSelectedWeaponId(int value);
    // Outfit numbers (productID) of slots 0 and 1.
    std::array<int, 2> GetSelectedSkinId() const;
    void SetSelectedSkinId(int value, int index);

    // Local time of the last start; the earliest date when none is stored.
    WallTime RecentLoginDate() const;
    void SetRecentLoginDate(WallTime value);

    // Per-song stars in an older key form (the decimal song id alone).
    int GetStar(int songId) const;
    void SetStar(int songId, int star);

    // Recount the totals over the song table.
    void UpdateStars();
    void UpdateCrowns();
    void UpdateCups();
    // On the first start of a new local day: re-arm the song recommendation
    // and zero the day's results count.
    void UpdataMoreHotSongs();

    int StarMax = 0;
    int CrownMax = 0;
    int CupMax = 0;

  private:
    AccountData mData_;
};

}  // namespace qv::game
