/*
 * Stores a chart as tab-separated text and checks a stored one by reading it back through the
 * table parser. Writing reports failure to its caller, while the check only logs what it finds.
 */
#include "songimport/diy_notes_writer.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_log.h"
#include "data/table_parser.h"
#include "level/run/note_data.h"
#include "platform/base/files.h"
#include "resources/note_asset_manager.h"

namespace qv::game {

// Fields are joined as they are, without quoting, so none may hold a tab or a line break. Empty
// ones still keep their tabs: a star at 3333 ms with action C2 ends in "S", an empty condition,
// then "C2".
std::string DIYNotesWriter::ChartText(const std::vector<noteStruct>& noteDatas) {
    std::string text =
        "音轨\uFF081左2右\uFF09\t开始时间\t结束时间\t道具\t触发条件\t触发事件\n"
        "Line\tStartTime\tEndTime\tItem\tCondition\tAction\n";
    for (const noteStruct& note : noteDatas)
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", note.Line, note.StartTime, note.EndTime,
                            note.Item, note.Condition, note.Action);
    return text;
}

std::string DIYNotesWriter::FileName(std::string name) {
    // A "/" would otherwise be taken as a folder when the name is joined to the path.
    std::erase(name, '/');
    return name;
}

bool DIYNotesWriter::write(std::string name, const std::vector<noteStruct>& noteDatas,
                           const std::filesystem::path& txtPath) {
    name = FileName(std::move(name));
    // The name arrives with its ending, so a bare ".txt" means that the song's name was empty.
    if (name.empty() || name == ".txt") {
        GameLog::Error("an imported chart needs a name");
        return false;
    }
    // The folder is made first; if that fails, no write is tried.
    if (!makeDirs(txtPath) || !writeFileAtomic(txtPath / name, ChartText(noteDatas))) {
        GameLog::Error("the chart {0} could not be written into {1}", name, txtPath.string());
        return false;
    }
    return true;
}

void DIYNotesWriter::checkDIYNote(std::string_view name) {
    const std::string* text = NoteAssetManager::Instance().LoadDIY(name);
    if (!text) {
        GameLog::Error("{0}   not exist", name);
        return;
    }
    std::vector<NoteData> rows;
    try {
        rows = TableParser::ParseValue<NoteData>(*text).value_or(std::vector<NoteData>{});
    } catch (const std::exception&) {
        rows.clear();  // a bad cell: logged below as a parser error
    }
    // An empty table does not end the check: the loop is skipped and 0 stars are logged.
    if (rows.empty()) GameLog::Error("ext Parser Error!!!!   {0}", name);
    int stars = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        NoteData& row = rows[i];
        try {
            // Init runs before the row's type and times are read. If it throws, the check ends
            // there and no star count is logged.
            row.Init();
        } catch (const std::exception& error) {
            // A bad action: the check reports it instead of ending the caller.
            GameLog::Error("{0} has a bad row {1}: {2}", name, i + 1, error.what());
            return;
        }
        if (row.NodeType == NotePointType::Star) ++stars;
        if (row.StartTime != row.EndTime && row.NodeType != NotePointType::Normal &&
            row.NodeType != NotePointType::Boss)
            GameLog::Error("{0} has error HOLD POINT! StartTime:{1}", name, row.StartTime);
        // The first row has no earlier one to compare with.
        if (i == 0) continue;
        const NoteData& previous = rows[i - 1];
        if (row.StartTime < previous.StartTime)
            GameLog::Error("{0} has error time note! StartTime:{1}", name, row.StartTime);
        // Two rows may share a time unless one of them is a checkpoint.
        if (row.StartTime == previous.StartTime && (row.NodeType == NotePointType::CheckPoint ||
                                                    previous.NodeType == NotePointType::CheckPoint))
            GameLog::Error("{0}  CHECKPOINT and other are at same time! StartTime:{1}", name,
                           row.StartTime);
    }
    GameLog::Debug("S Num:    {0}", stars);
}

}  // namespace qv::game
