#pragma once
// A scene's decoration along the run (a row of "SceneryData"): which
// templates under "SceneObject/" it places in each role, and the schedule's
// numbers. Times are seconds, lengths world units. Every scene of
// "SceneData_NewPd" has one row, found by the scene's name.

#include <string>
#include <string_view>
#include <vector>

#include "data/table_fields.h"
#include "data/table_manager.h"

namespace qv::game {

class SceneryData : public ITableItem {
  public:
    static constexpr std::string_view kFile = "Tables/SceneryData.txt";

    std::string Name;           // the scene's Name in "SceneData_NewPd"
    std::string Middle;         // "|"-list: placed over the road at timed gaps
    std::string Camera;         // "|"-list: shown with the camera by the chart's "G" marks
    std::string Static;         // "|"-list: the first is laid in a row along the whole path
    std::string Side;           // "|"-list: only preloaded
    float HighDeltaTime = 0;    // s: pause length of the middle schedule
    int IntervalMin = 0;        // whole s: least random extra gap
    int IntervalMax = 0;        // whole s: the gap draws up to IntervalMax - 1
    int LongestLength = 0;      // world units: the scene's longest decoration
    float CreatedDistance = 0;  // world units ahead of the runner where objects appear

    static const TableFields<SceneryData>& Fields();
    // Rows are found by name; none is keyed by number.
    int Key() const override { return 0; }

    std::vector<std::string> MiddleNames() const;
    std::vector<std::string> CameraNames() const;
    std::vector<std::string> StaticNames() const;
    std::vector<std::string> SideNames() const;
    // Every template the row names, each with the column that names it.
    struct TemplateUse {
        std::string field, name;
    };
    std::vector<TemplateUse> TemplateUses() const;

    // What keeps the row from being used: a number out of its range, an
    // empty name in a list. Empty when the row is sound.
    struct Problem {
        std::string field, reason;
    };
    std::vector<Problem> Problems() const;
};

class SceneryDataManager : public TableManager<SceneryData, SceneryDataManager> {
  public:
    SceneryDataManager() : TableManager("SceneryData") {}

    // The row of the scene of that name, or null.
    const SceneryData* Find(std::string_view sceneName) const;
};

}  // namespace qv::game
