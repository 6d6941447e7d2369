#pragma once
// A fixed reward (a row of "RewardData"): rows 1 to 3 are the newcomer
// rewards, 4 to 6 the well-done rewards.

#include "data/table_fields.h"
#include "data/table_manager.h"

namespace qv::game {

class RewardData : public ITableItem {
  public:
    static constexpr int kSong = 1;
    static constexpr int kWeapon = 2;
    static constexpr int kReviveCoins = 3;
    static constexpr int kGems = 4;

    int ID = 0;
    int Reward = 0;    // the kind: kSong, kWeapon, kReviveCoins or kGems
    int RewardID = 0;  // the song or weapon id (songs and weapons)
    int Amount = 0;    // the number (revive coins and gems)

    static const TableFields<RewardData>& Fields();
    int Key() const override { return ID; }
};

class RewardDataManager : public TableManager<RewardData, RewardDataManager> {
  public:
    RewardDataManager() : TableManager("RewardData") {}
};

}  // namespace qv::game
