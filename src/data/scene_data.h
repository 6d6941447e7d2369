#pragma once
// A level scene (a row of "SceneData_NewPd") with its judgement and scenery
// settings. Distances are thousandths of a world unit, times milliseconds.

#include <string>
#include <vector>

#include "data/table_fields.h"
#include "data/table_manager.h"

namespace qv::game {

class SceneData : public ITableItem {
  public:
    static constexpr int kVideoScene = 2013;

    int Id = 0;
    std::string Name;             // the scenery scene loaded with the level
    std::string GroupIcon;        // sprite name
    std::string ObstacleNames;    // "|"-list of obstacle templates
    int MinFireworkTime = 0;      // ms
    int MaxFireworkTime = 0;      // ms
    int RoadWidth = 0;            // negative: the road as built
    int PerfectAreaX = 0;         // tap panels' place; negative: where they are
    int PerfectAreaRate = 0;      // thousandths of the perfect distance; negative: unchanged
    int PerfectAreaRateView = 0;  // thousandths; negative: unchanged
    int FrontDistance = 0;
    int BehindDistance = 0;
    int SceneDelay = 0;    // music start delay, ms
    std::string TitleKey;  // text key of the name players see

    static const TableFields<SceneData>& Fields();
    int Key() const override { return Id; }

    // The scene's name in the current language.
    std::string Title() const;

    // ObstacleNames split at "|", empty entries kept.
    std::vector<std::string> Obstacles() const;
};

class SceneDataManager : public TableManager<SceneData, SceneDataManager> {
  public:
    SceneDataManager() : TableManager("SceneData_NewPd") {}

    // Every scene but the video scene, in file order (the scenes offered
    // for imported songs).
    std::vector<const SceneData*> GetScenesWithOutYTB() const;
};

}  // namespace qv::game
