#pragma once
// How a finished run is booked into the saved state: its rank becomes the
// song's stars (or crowns, cups, headphones or CDs by song kind and mode)
// when it beats the song's best, the improvement goes to the account's
// totals, the gems go to the wallet, and the song keeps its gem record and
// best score. Everything is written through preferences, so it survives a
// restart.

#include <array>

namespace qv::game {

class Account;
class SongData;

// The run's figures as the level leaves them.
struct RunFigures {
    int score = 0;
    int gain = 0;        // gems picked up
    float progress = 0;  // share of the song played, 0..1
    float accuracy = 0;  // share of notes hit Perfect, 0..1
    int rank = 0;        // 0..3
};

// What the rank counts as for this song.
enum class RankKind { HeadPhone, CD, Cup, Crown, Star };

struct RankBooking {
    RankKind kind = RankKind::Star;
    int resourceBarModel = 2;  // the currency bar's flag of the rank item
    bool crownList = false;    // the results show the crown row (else the star row)
    bool endlessLook = false;  // the cup look of an endless run
    int improvement = 0;       // marks booked over the saved best; 0 books nothing
    int milestone = 0;         // the star milestone reached by this booking, else 0
};

// Star totals that are reported once each, in order.
inline constexpr std::array<int, 7> kStarMilestones{5, 10, 15, 20, 30, 40, 50};

RankKind RankKindOf(const SongData& song);
int SavedRank(const SongData& song, RankKind kind);

// Raises the song's saved mark to the rank when that is an improvement and
// adds the improvement to the matching account total (CDs have none).
RankBooking BookRank(const SongData& song, int rank, Account& account);
// The next star milestone not yet reported, once the total has reached it
// (at most one per call), else 0. Advances the saved index.
int TakeStarMilestone(int totalStar);
// Gems go to the balance and the lifetime total.
void BookGems(Account& account, int gems);
// The song's gem record: a run whose gems reach it sets it to those gems,
// capped at what the song can pay (its Reward); a poorer run leaves it.
void BookGemRecord(const SongData& song, int gain);
// Stores the score when it beats the best; true for a new best.
bool BookBestScore(const SongData& song, int score);

}  // namespace qv::game
