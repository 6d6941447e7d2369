/*
 * Refills the card from its own song on each update, then applies the variant's look after
 * ResetData, so that the fixed look has the last word.
 */
#include "songlist/card/ui_song_item_variants.h"

namespace qv::game {

bool UISongItemFixedLook::OnUpdate() {
    const SongData* song = Song();
    if (!song) return true;
    const SongData copy = *song;  // ResetData stores the song again
    ResetData(copy);
    const SongCardLook l = look();
    SetBackground(l.background);
    setChildActive("BtnEnter", true);
    if (l.hideUnlockState) setChildActive("UnlockState", false);
    if (l.hideTryEnter) setChildActive("BtnTryEnter", false);
    PassInfoView(true);
    return true;
}

}  // namespace qv::game
