#pragma once
// A row of two texts, an id and its text. Its key is always 0, so no table
// of such rows is ever looked up by key; the localization table itself is
// read as a grid (LanguagesManager).

#include <string>

#include "data/table_fields.h"
#include "data/table_manager.h"

namespace qv::game {

class Languages : public ITableItem {
  public:
    std::string ID;
    std::string Text;

    static const TableFields<Languages>& Fields();
    int Key() const override { return 0; }
};

}  // namespace qv::game
