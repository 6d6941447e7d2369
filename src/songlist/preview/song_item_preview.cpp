// A song card's preview: the play and pause buttons, the loading state and
// the mark of the song whose music is heard. One card loads at a time and one
// preview plays at a time.
#include "core/game_log.h"
#include "data/data_manager.h"
#include "data/shared_values.h"
#include "data/song_rules.h"
#include "data/ui_localization.h"
#include "platform/canvas/image.h"
#include "resources/sound_asset_manager.h"
#include "services/analytic_helper.h"
#include "songlist/card/ui_song_item.h"
#include "songlist/library/level_wnd.h"
#include "songlist/preview/try_play_song.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/sound.h"

namespace qv::game {
namespace {

Image* loadFill(const UISongItem& card) {
    Object* o = card.Control("LoadProgress");
    return o ? o->getComponent<Image>() : nullptr;
}

// Over the cards on screen: the one whose mark shows for the music heard now
// gives it up (and stops its player when it previews).
void sweepPlayingCard() {
    const int audition = DataManager::mAuditionId();
    const int target = audition <= 0 ? DataManager::mBackgroundId() : audition;
    for (ISongItem* item : GlobalFunc::state().Isongs) {
        auto* card = dynamic_cast<UISongItem*>(item);
        if (!card || card->GetSongId() != target) continue;
        Object* note = card->Control("musicNote");
        if (!note || !note->activeSelf()) continue;
        card->SetMusicNote(false);
        if (audition > 0) {
            card->DisplayBtnTryPlay(true);
            card->EnablePlay(false);
        }
        return;
    }
}

}  // namespace

void UISongItem::OnClickTryPlay() {
    const SongData* song = Song();
    if (!song) return;
    if (song->SongId < 0) {
        // Imported songs hide their preview buttons; this keeps them sound all the same.
        const SongData s = *song;
        Ref<UISongItem> self(this);
        SoundAssetManager::Instance().PreLoadDIY(s.File, [self, s] {
            if (!self) return;
            GlobalFunc::PlayMusicDIY(s.File, true, s.TryStart);
            if (auto& playing = DataManager::tryPlaySong()) playing->Stop();
            DataManager::mAuditionId() = s.SongId;
            DataManager::tryPlaySong() = self->mTryPlaySong;
            GlobalFunc::IsPlayBackMusic() = false;
        });
        return;
    }
    const bool fromLibrary = LevelWnd::Exist();
    if (fromLibrary) AnalyticHelper::SongEvent(Event_Type::btn_listen, song->SongId);
    EnableLoadSong(!mLoadingSong);
    if (mLoadingSong) startLoadCallbacks(fromLibrary);
    GlobalFunc::ChangeMusicNotes();
}

void UISongItem::startLoadCallbacks(bool withSweep) {
    // Each request carries its own ticket: a cancelled request's late answer
    // finds a newer ticket (or no loading at all) and leaves the card alone.
    const unsigned ticket = ++mLoadTicket;
    Ref<UISongItem> self(this);
    SoundAssetManager::Instance().Preload(
        {Song()->File},
        [self, ticket, withSweep](int index) {
            if (UISongItem* card = self.get()) card->onPreviewLoaded(ticket, index, withSweep);
        },
        [self, ticket](float fraction) {
            UISongItem* card = self.get();
            if (!card || !card->mLoadingSong || card->mLoadTicket != ticket) return;
            if (Image* fill = loadFill(*card)) fill->setFillAmount(1 - fraction);
        });
}

void UISongItem::onPreviewLoaded(unsigned ticket, int index, bool withSweep) {
    if (!mLoadingSong || ticket != mLoadTicket) return;
    const SongData* song = Song();
    if (index < 0 || !song) {
        HintBoxWnd::Show(UILocalization::Name("net_connection_failed"));
    } else {
        if (withSweep && LevelWnd::Exist()) sweepPlayingCard();
        if (auto& playing = DataManager::tryPlaySong()) playing->Stop();
        DataManager::mAuditionId() = song->SongId;
        DataManager::tryPlaySong() = mTryPlaySong;
        SetMusicNote(true);
        DisplayBtnTryPlay(false);
        EnablePlay(true);
    }
    EnableLoadSong(false);
}

void UISongItem::OnClickTryPause() {
    GameLog::Debug("On Click Pause Sound");
    EnableLoadSong(false);
    SetMusicNote(false);
    EnablePlay(false);
    DisplayBtnTryPlay(true);
    DataManager::mAuditionId() = -1;
    GlobalFunc::PlayBackMusic();
    if (const SongData* song = Song())
        AnalyticHelper::SongEvent(Event_Type::btn_listen_stop, song->SongId);
    GlobalFunc::ChangeMusicNotes();
}

void UISongItem::EnablePlay(bool enable) {
    if (!mTryPlaySong)
        if (Object* self = SelfObject())
            mTryPlaySong = Ref<TryPlaySong>(self->getComponent<TryPlaySong>());
    const SongData* song = Song();
    TryPlaySong* player = mTryPlaySong.get();
    if (!song || !player) return;
    if (!enable) {
        player->Stop();
        return;
    }
    GlobalFunc::PlaySound("tabClick");
    player->Stop();
    player->Play(song->File, song->TryStart, song->TryEnd);
    GlobalFunc::ChangeMusicNotes();
}

void UISongItem::EnableLoadSong(bool load) {
    mLoadingSong = load;
    if (Image* fill = loadFill(*this)) {
        fill->object().setActive(load);
        fill->setFillAmount(1);
    }
    UISongItem*& loading = DataManager::LoadTryPlaySong();
    if (loading && loading != this) loading->EnableLoadSong(false);
    loading = load ? this : nullptr;
}

void UISongItem::OnSongBehavior() {
    const SongData* song = Song();
    if (!song || song->SongId < 0) return;
    SetMusicNote(false);
    DisplayBtnTryPlay(true);
    if (GlobalFunc::IsPlayBackMusic() && song->SongId == DataManager::mBackgroundId()) {
        SetMusicNote(true);
    } else if (DataManager::mAuditionId() > 0 && song->SongId == DataManager::mAuditionId()) {
        SetMusicNote(true);
        DisplayBtnTryPlay(false);
    }
}

}  // namespace qv::game
