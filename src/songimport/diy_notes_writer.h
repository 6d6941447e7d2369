#pragma once
// Writes the chart of an imported song as a table text ("<name>.txt" in the
// chart folder), where the level build finds it by the song's note name, and
// checks a stored chart for defects (logging only).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "songimport/note_struct.h"

namespace qv::game {

class DIYNotesWriter {
  public:
    // The chart text: a caption line, the field names, one row per note.
    static std::string ChartText(const std::vector<noteStruct>& noteDatas);
    // Writes the chart as `name` (every "/" removed) into txtPath, through a
    // temporary file, so that a failed write leaves no half chart. False,
    // with a logged reason, when it cannot be written.
    static bool write(std::string name, const std::vector<noteStruct>& noteDatas,
                      const std::filesystem::path& txtPath);
    // The file name that write gives `name`.
    static std::string FileName(std::string name);
    // Logs the defects of the chart the note asset manager holds as `name`.
    static void checkDIYNote(std::string_view name);
};

}  // namespace qv::game
