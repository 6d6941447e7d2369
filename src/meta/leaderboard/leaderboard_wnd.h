#pragma once
// The game's own leaderboard screen, shown by the local game-services
// backend: the player's best score of every song they have scored on,
// highest first, or a line saying there is none yet.

#include <string>
#include <vector>

#include "ui/window.h"

namespace qv::game {

class LeaderboardWnd : public Window<LeaderboardWnd> {
  public:
    // Over every page, the console included, as the platform's own screen
    // would be.
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

    struct Entry {
        int songId = 0;
        std::string name;
        int best = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // The best scores kept in the player's save, highest first (ties by
    // name); songs never scored on are left out.
    static std::vector<Entry> BestScores();
    // The rows the open window shows.
    const std::vector<Entry>& Entries() const { return mEntries; }

  protected:
    bool OnOpen() override;

  private:
    void Fill();
    void AddRow(Object& content, const Entry& entry, int place);

    std::vector<Entry> mEntries;
};

}  // namespace qv::game
