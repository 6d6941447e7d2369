/*
 * Shows one song's counts and raises them by one on a press. The row keeps the song's name, not a
 * pointer, and looks the song up again at each press. Both buttons go through addOne, which
 * changes the song, the row's number and the account's total together; the texts are redrawn only
 * when it reports a change.
 */
#include "meta/console/song_info.h"

#include <string>

#include "data/account.h"
#include "data/data_manager.h"
#include "data/song_data_manager.h"
#include "platform/scene/object.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/event_trigger_listener.h"

namespace qv::game {
namespace {

// A song's count below 3 goes up by one; the count shown and the account's
// total follow. At 3 (or below 0) nothing changes.
template <class Get, class Set, class GetTotal, class SetTotal>
bool addOne(const SongData& song, int& shown, Get get, Set set, GetTotal getTotal,
            SetTotal setTotal) {
    const int count = (song.*get)();
    // A count of 2 becomes 3 and returns true; the next press finds 3 and returns false, so the
    // caller skips the redraw.
    if (count < 0 || count >= 3) return false;
    (song.*set)(count + 1);
    shown += 1;
    // Without an account the song still gains its point and the result is still true; only the
    // total is left out.
    if (Account* account = DataManager::mAccount())
        (account->*setTotal)((account->*getTotal)() + 1);
    return true;
}

}  // namespace

bool songInfo::Initialize() {
    UIItem::Initialize();
    SetActive(true);
    // Fill writes through these references, so they have to be looked up before a song is filled
    // in.
    songNameText = dialog::textOf(Control("songName"));
    crownNumText = dialog::textOf(Control("crowns"));
    starNumText = dialog::textOf(Control("stars"));
    dialog::onClick(Control("BtnCrown"), [this](Object*) { DoAddCrown(); });
    dialog::onClick(Control("BtnStar"), [this](Object*) { DoAddStar(); });
    return true;
}

void songInfo::Fill(const SongData& song) {
    songName = song.Name;
    crownNum = song.CrownNum();
    starNum = song.StarNum();
    dialog::setPlainText(songNameText.get(), songName);
    showCounts();
}

void songInfo::showCounts() {
    dialog::setText(crownNumText.get(), std::to_string(crownNum));
    dialog::setText(starNumText.get(), std::to_string(starNum));
}

void songInfo::DoAddCrown() {
    const SongData* song = SongDataManager::Instance().GetSongByName(songName);
    if (song && addOne(*song, crownNum, &SongData::CrownNum, &SongData::SetCrownNum,
                       &Account::TotalCrown, &Account::SetTotalCrown))
        showCounts();
}

void songInfo::DoAddStar() {
    const SongData* song = SongDataManager::Instance().GetSongByName(songName);
    if (song && addOne(*song, starNum, &SongData::StarNum, &SongData::SetStarNum,
                       &Account::TotalStar, &Account::SetTotalStar))
        showCounts();
}

void songInfo::Close() {
    // The click handlers hold a bare this, so they are removed before the base class closes the
    // item.
    for (const char* button : {"BtnCrown", "BtnStar"})
        if (Object* o = Control(button)) EventTriggerListener::Get(*o).onPointerClick = nullptr;
    UIItem::Close();
}

}  // namespace qv::game
