/*
 * Binds the two table columns to a row's fields in one list, built on the first call and reused.
 */
#include "data/group_theme_data.h"

namespace qv::game {

const TableFields<GroupThemeData>& GroupThemeData::Fields() {
    static const auto fields = TableFields<GroupThemeData>()
                                   .field("GroupId", &GroupThemeData::GroupId)
                                   .field("ThemeId", &GroupThemeData::ThemeId);
    return fields;
}

}  // namespace qv::game
