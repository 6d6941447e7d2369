#pragma once
// One row of a scene's colour table: a colour target group and the colour it
// takes in each of the scene's three colour sets. The table is comma-separated
// text: a header row, then name, property, type and three colours per row.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace qv::game {

struct ColorReader {
    std::string name;                   // colour id of the target group
    int type = 0;                       // target type 1..10 (see ColorController)
    std::string property;               // material colour property, e.g. "_TintColor"
    std::vector<Color> colorList;       // one per colour set
    Color deltaColor = Color::clear();  // per-step change of the running transition

    // The colour of set index (0..2); none when the row lost it to a bad cell.
    std::optional<Color> colorOf(int index) const;
};

// "0D69FF" as an opaque colour, or "A-80" as alpha 0x80/255 with black;
// carriage returns are ignored. None when the text is neither.
std::optional<Color> parseColorText(std::string_view text);

// Rows split at line feeds, cells at commas; a quoted cell may hold commas
// and doubled quotes stand for one.
std::vector<std::vector<std::string>> parseCsvGrid(std::string_view text);

struct ColorTableRow {
    ColorReader reader;
    int index = 0;      // row of the table, the header being row 0
    std::string error;  // empty when every cell was read
};

// The rows of a colour table after its header, rows with an empty first
// cell left out. A row whose cells cannot all be read keeps what was read
// before the failure and carries the reason.
std::vector<ColorTableRow> parseColorTable(std::string_view text);

}  // namespace qv::game
