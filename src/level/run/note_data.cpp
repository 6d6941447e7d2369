/*
 * Turns the raw text columns of a chart row into what the level works with. The field table maps
 * columns to members, Init then converts the times and calls SetNodeType, which derives the kind
 * from the item, the span and the action. ActionNumber does the parsing for both the boss taps and
 * CheckActionTokens.
 */
#include "level/run/note_data.h"

#include <array>
#include <stdexcept>

#include "core/gold_finger_manager.h"
#include "platform/base/number_format.h"

namespace qv::game {

const EnumInfo& tableEnumInfo(NotePointType) {
    static constexpr std::array<EnumMember, 6> members{
        {{"Normal", 0}, {"Diamond", 1}, {"Star", 2}, {"CheckPoint", 3}, {"Bomb", 4}, {"Boss", 5}}};
    static const EnumInfo info{"NotePointType", members};
    return info;
}

const TableFields<NoteData>& NoteData::Fields() {
    static const auto fields = TableFields<NoteData>()
                                   .field("NoteId", &NoteData::NoteId)
                                   .field("Line", &NoteData::Line)
                                   .field("StartTime", &NoteData::StartTime)
                                   .field("EndTime", &NoteData::EndTime)
                                   .field("Duration", &NoteData::Duration)
                                   .field("Item", &NoteData::Item)
                                   .field("Condition", &NoteData::Condition)
                                   .field("Action", &NoteData::Action)
                                   .field("NodeType", &NoteData::NodeType)
                                   .field("bossTargetNum", &NoteData::bossTargetNum)
                                   .field("inited", &NoteData::inited);
    return fields;
}

void NoteData::Init() {
    // A second pass would divide the times by 1000 again.
    if (inited) return;
    inited = true;
    StartTime /= 1000;
    EndTime /= 1000;
    // A row with start 1500 and end 0 becomes 1.5 and 1.5, so IsHold is false. This must precede
    // SetNodeType, which would otherwise take every such tap for a hold.
    if (EndTime <= 0) EndTime = StartTime;
    SetNodeType(Item);
}

void NoteData::SetNodeType(std::string_view item) {
    // Without an existing manager the test switch counts as off.
    const GoldFingerManager* tuning = GoldFingerManager::existing();
    const bool testBomb = tuning && tuning->TestBomb;
    if (item == "D") {
        NodeType = testBomb ? NotePointType::Bomb : NotePointType::Diamond;
    } else if (item == "R") {
        NodeType = NotePointType::CheckPoint;
    } else if (item == "S") {
        NodeType = NotePointType::Star;
    } else {
        NodeType = NotePointType::Normal;
        if (testBomb && IsHold()) {
            NodeType = NotePointType::Boss;
            bossTargetNum = kTestBombBossTaps;
        }
        // Runs after the test switch, so a hold's own "L25" replaces the test count with 25. A
        // bare "L" has no number and gives 0 taps.
        if (IsHold() && Action.find('L') != std::string::npos) {
            NodeType = NotePointType::Boss;
            bossTargetNum = ActionNumber(Action, 'L').value_or(0);
        }
    }
}

std::optional<int> ActionNumber(std::string_view action, char letter) {
    std::string rest;
    // Drops the letter wherever it stands: "C 12" leaves "12" and gives 12, while "C1G2" read for
    // 'C' leaves "1G2" and throws, so a row can carry only one token.
    for (char c : action)
        if (c != letter && c != ' ' && c != '\t') rest += c;
    if (rest.empty()) return std::nullopt;
    const std::optional<int> value = parseInt(rest);
    if (!value)
        throw std::invalid_argument("chart action \"" + std::string(action) +
                                    "\" has no whole number after its letter");
    return value;
}

void CheckActionTokens(const NoteData& row) {
    // The numbers are discarded; only the exception matters. 'L' is read in SetNodeType instead,
    // and for holds only.
    for (const char letter : {'C', 'G', 'S'})
        if (row.Action.find(letter) != std::string::npos) (void)ActionNumber(row.Action, letter);
}

}  // namespace qv::game
