/*
 * Binds the columns of a scene row and answers questions about the loaded rows: a scene's title,
 * its obstacle templates and the scenes other than the video scene. Title needs the language
 * table, while the rest works from the row data alone.
 */
#include "data/scene_data.h"

#include "core/game_log.h"
#include "data/languages_manager.h"
#include "data/table_util.h"

namespace qv::game {

const TableFields<SceneData>& SceneData::Fields() {
    static const auto fields = TableFields<SceneData>()
                                   .field("Id", &SceneData::Id)
                                   .field("Name", &SceneData::Name)
                                   .field("GroupIcon", &SceneData::GroupIcon)
                                   .field("ObstacleNames", &SceneData::ObstacleNames)
                                   .field("MinFireworkTime", &SceneData::MinFireworkTime)
                                   .field("MaxFireworkTime", &SceneData::MaxFireworkTime)
                                   .field("RoadWidth", &SceneData::RoadWidth)
                                   .field("PerfectAreaX", &SceneData::PerfectAreaX)
                                   .field("PerfectAreaRate", &SceneData::PerfectAreaRate)
                                   .field("PerfectAreaRateView", &SceneData::PerfectAreaRateView)
                                   .field("FrontDistance", &SceneData::FrontDistance)
                                   .field("BehindDistance", &SceneData::BehindDistance)
                                   .field("SceneDelay", &SceneData::SceneDelay)
                                   .field("TitleKey", &SceneData::TitleKey);
    return fields;
}

std::string SceneData::Title() const {
    // Without a key the scenery name is shown as it is, the same in every language, and each call
    // logs the warning again.
    if (TitleKey.empty()) {
        GameLog::Warn("scene {} has no TitleKey: its scenery name {} stands in", Id, Name);
        return Name;
    }
    return LanguagesManager::Instance().Name(TitleKey);
}

std::vector<std::string> SceneData::Obstacles() const {
    // "a||b" gives three entries, the middle one empty, so a caller must be ready for empty names.
    return TableUtil::StringArray(ObstacleNames);
}

std::vector<const SceneData*> SceneDataManager::GetScenesWithOutYTB() const {
    std::vector<const SceneData*> rows;
    // The pointers lead into mItemArray and own nothing, so they hold only as long as the
    // manager's rows stay in place.
    for (const SceneData& row : mItemArray)
        if (row.Id != SceneData::kVideoScene) rows.push_back(&row);
    return rows;
}

}  // namespace qv::game
