#pragma once
// Local tuning rows (table "RemoteData1"). Start-up copies row 1 into the
// camera shake, so the table must hold a row with Id 1.

#include "data/table_fields.h"
#include "data/table_manager.h"

namespace qv::game {

class RemoteData1 : public ITableItem {
  public:
    int Id = 0;
    int DefaultHitSoundData = 0;
    float ShakeTime = 0;  // s
    float ShakeAmount = 0;
    float ShakeDecreaseFactor = 0;
    float ShakeX = 0;
    float ShakeY = 0;
    float ShakeZ = 0;

    static const TableFields<RemoteData1>& Fields();
    int Key() const override { return Id; }
};

class RemoteDataManager : public TableManager<RemoteData1, RemoteDataManager> {
  public:
    static constexpr int kShakeRow = 1;
    RemoteDataManager() : TableManager("RemoteData1") {}
};

}  // namespace qv::game
