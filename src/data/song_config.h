#pragma once
// The hot, new and daily songs of each language region.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/table_fields.h"
#include "data/table_manager.h"

namespace qv::game {

class SongConfig : public ITableItem {
  public:
    std::string Region;     // a language id, as DataManager::Language() gives it
    std::string DailyList;  // "|"-lists of song ids
    std::string HotList;
    std::string NewList;

    static const TableFields<SongConfig>& Fields();
    // Never found by key: rows are looked up by Region.
    int Key() const override { return 0; }

    std::vector<int> GetHotList() const;
    std::vector<int> GetNewList() const;
    std::vector<int> GetDailyList() const;
    // Entry `day` of the daily list; 0 outside it.
    int GetDailySong(int day) const;
};

class SongConfigManager : public TableManager<SongConfig, SongConfigManager> {
  public:
    SongConfigManager();
    using TableManager::GetItem;
    // The row of that region, else the first row of the table.
    const SongConfig* GetItem(std::string_view key) const;

  private:
    std::unordered_map<std::string, std::size_t> mStringIdMap;  // region -> row index
};

}  // namespace qv::game
