/*
 * Ties the columns of the tutorial table to the members of a tip, so that generic table code can
 * fill a row by column name.
 */
#include "data/tutorial_data.h"

namespace qv::game {

const TableFields<TutorialData>& TutorialData::Fields() {
    // Built on the first call and shared from then on. The strings are the column names, so a
    // renamed member keeps its string.
    static const auto fields = TableFields<TutorialData>()
                                   .field("id", &TutorialData::id)
                                   .field("startTime", &TutorialData::startTime)
                                   .field("endTime", &TutorialData::endTime)
                                   .field("type", &TutorialData::type)
                                   .field("posX", &TutorialData::posX)
                                   .field("posY", &TutorialData::posY)
                                   .field("imgNameStr", &TutorialData::imgNameStr)
                                   .field("txtContentStr", &TutorialData::txtContentStr)
                                   .field("index", &TutorialData::index);
    return fields;
}

}  // namespace qv::game
