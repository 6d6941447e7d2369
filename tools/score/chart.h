#pragma once
// A note chart as the level reads it: a table text whose rows are notes and
// timed events. Lanes are 1 (left) and 2 (right); times are milliseconds from
// the start of the song's audio; an end time of 0 makes a tap.

#include <string>
#include <string_view>
#include <vector>

namespace qv::score {

// Item codes of a chart row.
inline constexpr std::string_view kDiamond = "D";
inline constexpr std::string_view kCheckpoint = "R";
inline constexpr std::string_view kStar = "S";
inline constexpr std::string_view kBomb = "B";  // a note, with a bomb on the other lane

struct ChartRow {
    int line = 1;
    int startMs = 0;
    int endMs = 0;
    std::string item;
    std::string condition;  // free text; ours names the section
    std::string action;     // at most one token: C n, G n, S n, or L n on a boss

    bool isHold() const { return endMs > 0 && endMs != startMs; }
    bool isBoss() const { return isHold() && action.find('L') != std::string::npos; }
    bool isCheckpoint() const { return item == kCheckpoint; }
    // Lane as a number: 1 left, 2 right.
    int lane() const { return line == 1 || line == 128 ? 1 : 2; }
    int endOrStart() const { return isHold() ? endMs : startMs; }
};

// The table text: a caption line, the field names, one row a line.
std::string writeChartText(const std::vector<ChartRow>& rows);

// Reads a chart table text by its field-name line; columns it does not know
// are skipped. False with a message naming the line on a bad cell.
bool readChartText(std::string_view text, std::vector<ChartRow>& rows, std::string& error);

}  // namespace qv::score
