/*
 * Handles a tap on the button that leads to the video search. clickBtn() checks the permission
 * first; with it, ClickEntry() opens the window at once when the search is free, or else offers a
 * rewarded ad whose reward arrives in OnAdRewarded() and opens the same window.
 */
#include "songimport/video/play_youtube_music.h"

#include "data/data_manager.h"
#include "data/shared_values.h"
#include "data/ui_localization.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"
#include "services/reward_ads.h"
#include "songimport/music_scan.h"
#include "songimport/video/mp3_search_wnd.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/open_window.h"

namespace qv::game {

// Can run more than once: the click is bound the first time only, while the badge is brought up to
// date each time.
void PlayYoutubeMusic::onEnable() {
    if (!bound_) {
        bound_ = true;
        Ref<PlayYoutubeMusic> self(this);
        dialog::onClick(&object(), [self](Object*) {
            if (auto* s = self.get()) s->clickBtn();
        });
    }
    isFree = DataManager::GetFreeYouTubeSearch();
    if (Object* badge = world().get(ADIcon)) badge->setActive(!isFree);
}

void PlayYoutubeMusic::clickBtn() {
    // While set, the device-music scan does not start on the native callback.
    GlobalFunc::isYTB() = true;
    if (GlobalFunc::GetPerMissionSearchYTB() == 1)
        ClickEntry();
    else
        GlobalFunc::CheckPermissionSearchYTB();
}

void PlayYoutubeMusic::ClickEntry() {
    // Read again, as the value may have changed since onEnable().
    isFree = DataManager::GetFreeYouTubeSearch();
    if (isFree) {
        AnalyticHelper::FireEvent("youtube_diy_1stbtn");
        GlobalFunc::OpenWnd<Mp3SearchWnd>();
        return;
    }
    AnalyticHelper::FireEvent("youtube_diy_btn");
    GlobalFunc::ShowRewardAd(
        AdType::UnlockSong,
        [](const std::string&) { HintBoxWnd::Show(UILocalization::Name("net_connection_failed")); },
        AdRewardSource(CallbackOwner(*this), *this), true);
}

void PlayYoutubeMusic::OnAdRewarded() {
    GlobalFunc::OpenWnd<Mp3SearchWnd>();
}

// bound_ is not copied: the copy has to bind a click of its own.
std::unique_ptr<Component> PlayYoutubeMusic::clone() const {
    auto copy = std::make_unique<PlayYoutubeMusic>();
    copy->ADIcon = ADIcon;
    return copy;
}

}  // namespace qv::game
