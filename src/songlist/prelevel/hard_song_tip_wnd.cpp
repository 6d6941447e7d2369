/*
 * Offers a song's hard mode in a popup and passes the player's choice on to the level and the
 * results window. OnOpen finds the controls and connects the buttons, and InitData then fills in
 * the song, so the window has to be open first. Accepting starts a hard replay, while cancelling
 * or closing fades the results window out. HardSongTipOpener runs the opening sequence for a given
 * song when it starts.
 */
#include "songlist/prelevel/hard_song_tip_wnd.h"

#include "core/game_log.h"
#include "core/messages.h"
#include "core/provided.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "data/song_data_manager.h"
#include "level/hud/level_payloads.h"
#include "level/run/results_window.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "resources/sprite_manager.h"
#include "services/analytic_helper.h"
#include "songlist/prelevel/window_objects.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/open_window.h"

namespace qv::game {

using namespace prelevel;

bool HardSongTipWnd::OnOpen() {
    // Recorded on opening, before any song is known, so it is set whatever the player chooses.
    DataManager::SethasPopMoreHardModeTip(1);
    mWindowStyle = mWindowStyle + WindowStyle::Background;
    closeBtn = idOf(Control("closeBtn"));
    BtnOK = idOf(Control("BtnOK"));
    BtnCancel = idOf(Control("BtnCancel"));
    if (Object* cover = Control("SongCover")) songCover = cover->getComponent<Image>();
    tipTitle = dialog::textOf(Control("titleText"));
    tipDesc = dialog::textOf(Control("descText"));
    songName = dialog::textOf(Control("songName"));
    authorName = dialog::textOf(Control("authorName"));
    btnText = dialog::textOf(Control("GetText"));
    Object* cancel = Control("BtnCancel");
    // The name "Text" is looked up inside the cancel button only, and a missing button gives no
    // label.
    btnTextCancel = dialog::textOf(cancel ? Control("Text", cancel) : nullptr);
    World& world = GameContext::current().world();
    dialog::onClick(world.get(closeBtn), [this](Object*) { onClickClose(); });
    dialog::onClick(world.get(BtnOK), [this](Object*) { onClickOK(); });
    dialog::onClick(world.get(BtnCancel), [this](Object*) { onClickCancel(); });
    AnalyticHelper::FireEvent(Event_Type::show_hardunlockpopup_try);
    return WindowBase::OnOpen();
}

// An unknown song closes the window again and leaves songId_ as it was. A cover sprite that can't
// be found leaves the image unchanged, while name and author are still set.
void HardSongTipWnd::InitData(int id, bool /*isTry: no song is locked*/) {
    const SongData* song = SongDataManager::Instance().GetItem(id);
    if (!song) {
        GameLog::Error("HardSongTipWnd: song {} has no row in the song table", id);
        Close();
        return;
    }
    songId_ = id;
    // Thai names come out of the shaper's font fallback: no font switch needed.
    if (Image* cover = songCover.get())
        if (auto sprite = SpriteManager::GetSprite(song->Cover)) cover->sprite = sprite;
    dialog::setPlainText(songName.get(), song->Name);
    dialog::setPlainText(authorName.get(), song->Author);
}

// The main camera is enabled before the replay message goes out, and the results window is closed
// after it, at once and not with the fade used on cancel.
void HardSongTipWnd::onClickOK() {
    AnalyticHelper::FireEvent(Event_Type::btn_hardunlockpopup_challenge_try);
    Close();
    World& world = GameContext::current().world();
    if (Camera* camera = world.service<Renderer>().mainCamera()) camera->setEnabled(true);
    // The loaded level replays its own song in hard mode; with none loaded
    // nobody hears this.
    GlobalFunc::SendMessage(this, kFilterLevel, EMessageType::LevelRePlay, ReplayMode{true});
    if (ResultsWindow* results = provided<ResultsWindow>("HardSongTipWnd")) results->Close();
}

void HardSongTipWnd::onClickCancel() {
    if (ResultsWindow* results = provided<ResultsWindow>("HardSongTipWnd")) results->FadeClose();
    Close();
}

// The close button counts as a cancel, so it fades the results window out too.
void HardSongTipWnd::onClickClose() {
    onClickCancel();
}

void HardSongTipOpener::onStart() {
    // The row is checked before opening, so an unknown song never brings the window up only for
    // InitData to close it.
    if (!SongDataManager::Instance().GetItem(songId)) {
        GameLog::Error("HardSongTipOpener: song {} has no row in the song table", songId);
        return;
    }
    GlobalFunc::OpenWnd<HardSongTipWnd>();
    // The instance is used only if the window exists after the open call.
    if (Window<HardSongTipWnd>::Exist()) HardSongTipWnd::Instance()->InitData(songId, false);
}

std::unique_ptr<Component> HardSongTipOpener::clone() const {
    auto c = std::make_unique<HardSongTipOpener>();
    // The song id is copied by hand, since a new component would not know which song to open.
    c->songId = songId;
    return c;
}

}  // namespace qv::game
