#pragma once
// The catalogue search: the song table's rows whose name or author contains
// the query, blanks removed on both sides and letter case ignored. Name
// matches come first in table order, then the remaining author matches.

#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "data/song_data.h"

namespace qv::game {

class SearchIngLogic : public Singleton<SearchIngLogic> {
  public:
    // The text without white space, folded to lower case for comparing.
    static std::string Folded(std::string_view text);

    // Clears and refills `result` from the song table, and returns it.
    const std::vector<SongData>& Searching(std::string_view text);
    // The same over any rows (the song table's, in its order).
    static void Match(std::string_view text, const std::vector<SongData>& rows,
                      std::vector<SongData>& out);

    std::vector<SongData> result;

  private:
    friend class Singleton<SearchIngLogic>;
    friend class GameContext;
    SearchIngLogic() = default;
};

}  // namespace qv::game
