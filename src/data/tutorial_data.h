#pragma once
// A timed tip of the first-run tutorial (a row of "TutorialData"). Times are
// milliseconds of run time.

#include <string>

#include "data/table_fields.h"
#include "data/table_manager.h"

namespace qv::game {

class TutorialData : public ITableItem {
  public:
    int id = 0;
    int startTime = 0;  // ms
    int endTime = 0;    // ms
    int type = 0;       // 0 object tip, 1 text tip, 2 shaded band
    int posX = 0;       // anchored position of an object tip
    int posY = 0;
    std::string imgNameStr;     // the tip object of an object tip
    std::string txtContentStr;  // localization key of a text tip
    int index = 0;              // slot 0 or 1

    static const TableFields<TutorialData>& Fields();
    int Key() const override { return id; }
};

class TutorialDataManager : public TableManager<TutorialData, TutorialDataManager> {
  public:
    TutorialDataManager() : TableManager("TutorialData") {}
};

}  // namespace qv::game
