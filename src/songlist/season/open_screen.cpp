/*
 * Maps a screen's name to a function that opens it, so a template can bring up a screen by a
 * string alone. When the component starts, it passes its window field to Open and then destroys
 * its own object. UISongGroupChris is a card and not a window, so its entry goes through a helper
 * that builds the card and fills it from the song data; the other entries use OpenWnd.
 */
#include "songlist/season/open_screen.h"

#include <functional>
#include <map>

#include "data/song_data_manager.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "songlist/calibration/music_setting_wnd.h"
#include "songlist/season/activity_wnd.h"
#include "songlist/season/chris_pop_up_wnd.h"
#include "songlist/season/chris_rank_wnd.h"
#include "songlist/season/christmas_des_wnd.h"
#include "songlist/season/daily_task_wnd.h"
#include "songlist/season/ui_song_group_chris.h"
#include "songlist/season/xmas_gift_wnd.h"
#include "ui/open_window.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

// The festival's group card with the festival songs, over whatever shows
// (nothing in the library builds it).
void showFestivalGroup() {
    UIRoot* root = UIRoot::Instance();
    Object* layer = root ? root->SafeLayer(ECanvasLayer::Popup) : nullptr;
    auto* group = UIMonoItem::Create<UISongGroupChris>(layer, "UISongGroupChris");
    if (!group) return;  // the template's failure is logged
    // Copies the songs of each group with level -1 into one list, in group order: two such groups
    // of 3 and 4 songs give one card listing 7.
    SongListData festival;
    for (const auto& g : SongDataManager::Instance().GetSongGroups())
        if (g.level == -1)
            for (const SongData* song : g.songs) festival.songs.push_back(*song);
    group->mGroupId = -1;
    group->SetData(std::move(festival));
    // Has no effect outside the festival, as UISongGroupChris::Show returns early then.
    group->Show();
}

}  // namespace

// The table is built on the first call and kept; names must match exactly, case included.
bool OpenScreen::Open(const std::string& name) {
    static const std::map<std::string, std::function<void()>, std::less<>> openers{
        {"XmasGiftWnd", [] { GlobalFunc::OpenWnd<XmasGiftWnd>(); }},
        {"DailyTaskWnd", [] { GlobalFunc::OpenWnd<DailyTaskWnd>(); }},
        {"ChristmasDesWnd", [] { GlobalFunc::OpenWnd<ChristmasDesWnd>(); }},
        {"ChrisRankWnd", [] { GlobalFunc::OpenWnd<ChrisRankWnd>(); }},
        {"ChrisPopUpWnd", [] { GlobalFunc::OpenWnd<ChrisPopUpWnd>(); }},
        {"ActivityWnd", [] { GlobalFunc::OpenWnd<ActivityWnd>(); }},
        {"MusicSettingWnd", [] { GlobalFunc::OpenWnd<MusicSettingWnd>(); }},
        {"MusicSupposeWnd", [] { GlobalFunc::OpenWnd<MusicSupposeWnd>(); }},
        {"UISongGroupChris", showFestivalGroup},
    };
    auto it = openers.find(name);
    if (it == openers.end()) {
        GameLog::Error("(OpenScreen)no screen called '{}'", name);
        return false;
    }
    it->second();
    return true;
}

void OpenScreen::onStart() {
    Open(window);
    // Runs whatever Open returned, so an unknown name leaves only the log line behind.
    world().destroy(object());
}

std::unique_ptr<Component> OpenScreen::clone() const {
    auto copy = std::make_unique<OpenScreen>();
    copy->window = window;
    return copy;
}

}  // namespace qv::game
