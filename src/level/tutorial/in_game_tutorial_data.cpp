/*
 * Converts a table row into a tip, turning milliseconds into seconds (1500 becomes 1.5); type and
 * index are carried over as they stand, so the window checks them before use.
 */
#include "level/tutorial/in_game_tutorial_data.h"

#include "data/tutorial_data.h"

namespace qv::game {

InGameTutorialData InGameTutorialData::FromRow(const TutorialData& row) {
    InGameTutorialData data;
    data.startTime = static_cast<float>(row.startTime) / 1000.0f;
    data.endTime = static_cast<float>(row.endTime) / 1000.0f;
    data.type = static_cast<InGameTutorialDataType>(row.type);
    data.position = {static_cast<float>(row.posX), static_cast<float>(row.posY)};
    data.imgNameStr = row.imgNameStr;
    data.txtContentStr = row.txtContentStr;
    data.index = row.index;
    return data;
}

}  // namespace qv::game
