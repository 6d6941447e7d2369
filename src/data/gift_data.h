#pragma once
// A seasonal gift (a row of "GiftData"). Whether it was received lives in the
// preferences under "Gift_<Id>_...".

#include <string>
#include <string_view>

#include "data/table_fields.h"
#include "data/table_manager.h"
#include "platform/base/clock.h"

namespace qv::game {

class GiftData : public ITableItem {
  public:
    int Id = 0;
    int Type = 0;
    int WeaponId = 0;
    int Num = 0;
    int IsLimit = 0;
    int TargetCount = 0;
    int IsDailyRefresh = 0;  // 1: the gift can be received again each day
    int ImgSize = 0;

    static const TableFields<GiftData>& Fields();
    int Key() const override { return Id; }

    // The stored flag; a daily gift received on an earlier local day reads
    // (and is stored) as 0.
    int IsReceived() const;
    void SetIsReceived(int value) const;
    WallTime ReceivedTime() const;  // the smallest date when never
    void SetReceivedTime(WallTime value) const;

    std::string SavedKey(std::string_view suffix) const;  // "Gift_<Id>" + suffix
};

class GiftDataManager : public TableManager<GiftData, GiftDataManager> {
  public:
    GiftDataManager() : TableManager("GiftData") {}
};

}  // namespace qv::game
