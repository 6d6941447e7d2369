/*
 * Parses the song lists of a region's row and finds that row by region name. The lists stay text
 * in the row and are parsed again on each call, so callers that loop should keep the returned
 * vector.
 */
#include "data/song_config.h"

#include "data/table_util.h"

namespace qv::game {

const TableFields<SongConfig>& SongConfig::Fields() {
    static const auto fields = TableFields<SongConfig>()
                                   .field("Region", &SongConfig::Region)
                                   .field("DailyList", &SongConfig::DailyList)
                                   .field("HotList", &SongConfig::HotList)
                                   .field("NewList", &SongConfig::NewList);
    return fields;
}

std::vector<int> SongConfig::GetHotList() const {
    return TableUtil::IntArray(HotList);
}

std::vector<int> SongConfig::GetNewList() const {
    return TableUtil::IntArray(NewList);
}

std::vector<int> SongConfig::GetDailyList() const {
    return TableUtil::IntArray(DailyList);
}

int SongConfig::GetDailySong(int day) const {
    const std::vector<int> list = GetDailyList();
    // The range is checked before the cast to an unsigned index. With "11|12|13", day 2 gives 13,
    // while day 3 and day -1 give 0.
    if (day < 0 || day >= static_cast<int>(list.size())) return 0;
    return list[static_cast<std::size_t>(day)];
}

SongConfigManager::SongConfigManager() : TableManager("SongConfig") {
    // Assignment overwrites, so when two rows share a Region the later one is found.
    for (std::size_t i = 0; i < mItemArray.size(); ++i) mStringIdMap[mItemArray[i].Region] = i;
}

const SongConfig* SongConfigManager::GetItem(std::string_view key) const {
    const auto it = mStringIdMap.find(std::string(key));
    // The table always has a row: a manager is not made without one.
    return it == mStringIdMap.end() ? &mItemArray.front() : &mItemArray[it->second];
}

}  // namespace qv::game
