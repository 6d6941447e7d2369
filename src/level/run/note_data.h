#pragma once
// One row of a note chart: a note or a timed event of the level. Charts are
// table texts (data/table_text.h) with the columns "Line", "StartTime",
// "EndTime", "Item", "Condition" and "Action"; times are whole milliseconds in
// the file and seconds once Init has run.
//
// Lanes: Line 1 or 128 is the left lane, 2 and anything above 2 the right one.
// Items: "D" diamond, "R" checkpoint, "S" star, "B" a note with a bomb on the
// other lane (the level build adds the bomb row), anything else a note.
// Actions: one token, a letter and a number: "C" colour set, "G" camera-side
// object, "S" scenery switch, "L" boss taps (holds only).

#include <optional>
#include <string>
#include <string_view>

#include "data/table_fields.h"

namespace qv::game {

enum class NotePointType : int {
    Normal = 0,
    Diamond = 1,
    Star = 2,
    CheckPoint = 3,
    Bomb = 4,
    Boss = 5
};
const EnumInfo& tableEnumInfo(NotePointType);

class NoteData {
  public:
    static constexpr int kLeft = 1;  // lane numbers of note points
    static constexpr int kRight = 2;
    static constexpr int kTestBombBossTaps = 10;  // boss taps of a hold under the test switch

    int NoteId = 0;
    int Line = 0;
    float StartTime = 0;  // ms in the file, s after Init
    float EndTime = 0;    // ms in the file (0 or less: a tap), s after Init
    float Duration = 0;   // not read; the level set-up clears it
    std::string Item;
    std::string Condition;  // carried along, never interpreted
    std::string Action;
    NotePointType NodeType = NotePointType::Normal;
    int bossTargetNum = 0;  // taps a boss note needs
    bool inited = false;

    static const TableFields<NoteData>& Fields();

    // Milliseconds to seconds, a tap's end to its start, and the kind; once.
    void Init();
    // Kind and boss taps from the item code, the hold span and the action.
    void SetNodeType(std::string_view item);
    NoteData Copy() const { return *this; }

    bool IsLeftLine() const { return IsLeftLine(Line); }
    static bool IsLeftLine(int line) { return line == 1 || line == 128; }
    // The other lane, as the bomb copy and the lane mirror set it.
    int MirroredLine() const { return IsLeftLine() ? kRight : kLeft; }
    bool IsHold() const { return EndTime != StartTime; }
};

// The number of an action token: the text without every `letter` and every
// blank, read as a whole number; none when nothing is left. A rest that is
// not a whole number throws std::invalid_argument quoting the text: a chart
// must not carry one.
std::optional<int> ActionNumber(std::string_view action, char letter);

// Reads every action token of the row as the level set-up does (colour,
// camera object, scenery switch), so that a chart is refused when it is read
// rather than when its difficulty is picked; throws as ActionNumber.
void CheckActionTokens(const NoteData& row);

}  // namespace qv::game
