#pragma once
// List cells: a text whose entries are separated by "|".

#include <string>
#include <string_view>
#include <vector>

namespace qv::game {

class TableUtil {
  public:
    // One integer per "|"-separated entry, empty entries kept; an entry that
    // is not a whole number reads 0, so "" gives {0} and "1||x" gives {1, 0, 0}.
    static std::vector<int> IntArray(std::string_view val);
    // The "|"-separated entries, empty entries kept.
    static std::vector<std::string> StringArray(std::string_view val);
    // Entry i of an unlock-number list (IntArray); INT_MAX, a count never
    // reached, with an error logged when the list has no such entry.
    static int UnlockNumAt(std::string_view val, int i);
};

}  // namespace qv::game
