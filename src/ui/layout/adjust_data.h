#pragma once
// The per-language layouts of every UIOrvek, keyed "<UIId>@<language number>",
// and their text file "adjustUI.txt": one line per key, then per element
// " | ", " p x y ", "s size " (only for a font size other than 0) and
// "d w h ". Reading splits on single spaces and skips what it does not know.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/layout/ui_adjust.h"

namespace qv::game {

class AdjustData {
  public:
    static constexpr const char* kFileName = "adjustUI.txt";

    // The game's instance (a game-wide singleton).
    static AdjustData& Instance();

    std::map<std::string, std::vector<itemData>> mData;

    static std::string keyOf(int uiId, int lang);
    static std::string formatLine(const std::string& key, const std::vector<itemData>& items);
    // The key and the elements of one line; false for a line without a key.
    static bool parseLine(std::string_view line, std::string& key, std::vector<itemData>& items);

    // The file the authoring tools write: content/ui/adjustUI.txt by
    // default (the game never writes it).
    std::filesystem::path path() const;
    void setPath(std::filesystem::path path) { path_ = std::move(path); }

    bool WriteToText() const;
    // Replaces mData with the file's lines; false when it cannot be read.
    bool ReadFromText();
    void PrintMData() const;

  private:
    std::filesystem::path path_;
};

}  // namespace qv::game
