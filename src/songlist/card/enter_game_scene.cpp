// The way from a song card into its level.
#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "core/scene_loading.h"
#include "data/data_manager.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"
#include "services/open_ad_manager.h"
#include "songlist/card/touch_mask.h"
#include "songlist/card/ui_song_item.h"
#include "songlist/library/level_wnd.h"
#include "songlist/library/ui_main_menu.h"
#include "ui/common_items.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/loading.h"
#include "ui/sound.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

void playEvents(const SongData& song) {
    const AnalyticParams play{{"type", "btn_main_play"}};
    AnalyticHelper::SongEvent(Event_Type::btn_main_play, song.SongId);
    if (song.Type == 1) AnalyticHelper::SongEvent(Event_Type::youtube_play, song.SongId);
    if (DataManager::EventFirstPlay() <= 0) {
        AnalyticHelper::SongEvent(Event_Type::first_PLAY, song.SongId, play);
        DataManager::SetEventFirstPlay(1);
    }
    AnalyticHelper::SongEvent(Event_Type::PLAY, song.SongId, play);
}

// The loading screen shown on the way stays up until the level's set-up has
// finished (or, when the build fails, until home has started).
bool loadingDone() {
    return !LoadingWnd::Exist() || !LoadingWnd::Instance()->Visible();
}

}  // namespace

void UISongItem::OnClickEnter() {
    card::setTouchMask(true);
    GlobalFunc::PlaySound("tabClick");
    const SongData* song = Song();
    UIRoot* root = UIRoot::Instance();
    if (!song || !root) {
        GameLog::Error("Select SongData Is Null");
        card::setTouchMask(false);
        return;
    }
    startRoutine(*root, EnterGameScene(Ref<UISongItem>(this), *song));
}

void UISongItem::DIYEnter() {
    const SongData* song = Song();
    UIRoot* root = UIRoot::Instance();
    if (!song || !root) return;
    startRoutine(*root, EnterGameScene(Ref<UISongItem>(this), *song));
}

Routine UISongItem::EnterGameScene(Ref<UISongItem> card, SongData song) {
    // No app-open ad on the way into the level, nor from the device's report later this run.
    OpenAdManager::canShowOpenAd() = false;
    OpenAdManager::pauseOnOther() = true;
    co_await waitSeconds(kEnterDelay);

    GlobalFunc::ShowLoading(true);
    playEvents(song);
    DataManager::PlaySong() = std::make_shared<SongData>(song);
    if (LevelWnd::Exist()) {
        auto library = LevelWnd::Instance();
        library->SetPositionRecord();
        if (LoadingWnd::Exist()) LoadingWnd::Instance()->Show();
        library->Close();
        GlobalFunc::LoadScene("Game");
        if (UIRoot* root = UIRoot::Instance()) {
            if (auto* bar = root->ResourceBar()) bar->Fade();
            if (auto* menu = root->MainMenu()) menu->Fade();
        }
    } else {
        GlobalFunc::LoadScene("Game");
    }
    GlobalFunc::SendMessage(card.get(), kFilterLevel, EMessageType::SetInsertEquipActive, false);

    // The mask kept every tap off the lists on the way; the level's own
    // windows need them again once it has loaded (a failed build goes home,
    // where the library takes the mask off itself).
    co_await nextFrame();
    const double giveUp = GameContext::current().world().time().unscaledTime + kMaskTimeout;
    co_await waitUntil([giveUp] {
        return loadingDone() || GameContext::current().world().time().unscaledTime > giveUp;
    });
    card::setTouchMask(false);
}

}  // namespace qv::game
