#pragma once
// A buff's configuration (a row of "BuffData"). Amounts are thousandths
// (1000 = 1.0); a Duration buff's life is milliseconds.

#include <string>

#include "data/table_fields.h"
#include "data/table_manager.h"

namespace qv::game {

class BuffData : public ITableItem {
  public:
    int Id = 0;
    std::string Name;
    std::string Info;
    int TriggerType = 0;  // a BuffTriggerType
    int EffectType = 0;   // a BuffEffectType
    int LifeType = 0;     // a BuffLifeType
    int EffectData = 0;   // thousandths
    int LifeCount = 0;    // uses (Count) or milliseconds (Duration)

    static const TableFields<BuffData>& Fields();
    int Key() const override { return Id; }
};

class BuffDataManager : public TableManager<BuffData, BuffDataManager> {
  public:
    BuffDataManager() : TableManager("BuffData") {}
};

}  // namespace qv::game
