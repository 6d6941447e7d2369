#pragma once
// The colour theme of a song group (a row of "GroupThemeData"). Callers use
// row 1 when a group has no row.

#include "data/table_fields.h"
#include "data/table_manager.h"

namespace qv::game {

class GroupThemeData : public ITableItem {
  public:
    int GroupId = 0;  // a SongData::Level
    int ThemeId = 0;

    static const TableFields<GroupThemeData>& Fields();
    int Key() const override { return GroupId; }
};

class GroupThemeDataManager : public TableManager<GroupThemeData, GroupThemeDataManager> {
  public:
    GroupThemeDataManager() : TableManager("GroupThemeData") {}
};

}  // namespace qv::game
