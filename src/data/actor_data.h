#pragma once
// A runner model (a row of "ActorData").

#include <string>

#include "data/table_fields.h"
#include "data/table_manager.h"

namespace qv::game {

class ActorData : public ITableItem {
  public:
    int Id = 0;
    std::string Name;
    std::string Model;  // the model name handed to the level

    static const TableFields<ActorData>& Fields();
    int Key() const override { return Id; }
};

class ActorDataManager : public TableManager<ActorData, ActorDataManager> {
  public:
    ActorDataManager() : TableManager("ActorData") {}
};

}  // namespace qv::game
