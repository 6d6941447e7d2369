/*
 * Runs the registration functions of the game's parts in one fixed sequence, which lets lower code
 * reach higher code through interfaces alone.
 */
#include "flow/lower_part_interfaces.h"

#include "flow/equipped_weapon_provider.h"
#include "flow/leaderboard_window_provider.h"
#include "flow/level_videos_provider.h"
#include "flow/main_script_facts.h"
#include "flow/pre_level_window_provider.h"
#include "flow/rate_us_window_provider.h"
#include "flow/results_window_provider.h"
#include "level/run/level_time.h"
#include "meta/ads/ad_windows_provider.h"
#include "meta/ads/banner_backdrop_provider.h"
#include "meta/currency/common_items_provider.h"
#include "services/analytics/provide_analytics.h"
#include "services/season_board_provider.h"
#include "songlist/library/library_window_provider.h"
#include "songlist/library/song_group_card_provider.h"
#include "ui/dialogs/ask_box_provider.h"
#include "ui/loading.h"

namespace qv::game {

// The calls run in the order written, so a provider that needs another's interface while
// registering must stand below it. A new interface with a provider of its own needs its call added
// here, as nothing else in this function would register it.
void ProvideLowerPartInterfaces() {
    ProvideLevelTime();
    ProvideGameAnalytics();
    ProvideStartUpFacts();
    ProvideMainScriptServices();
    ProvideSeasonBoard();
    ProvideEquippedWeaponView();
    ProvideLeaderboardWindow();
    ProvideCommonItems();
    ProvideSongGroupCards();
    ProvideLevelVideos();
    ProvideResultsWindow();
    ProvidePreLevelWindow();
    ProvideRateUsWindow();
    ProvideAskBox();
    ProvideLoadingScreen();
    ProvideAdWindows();
    ProvideBannerBackdrop();
    ProvideLibraryWindow();
}

}  // namespace qv::game
