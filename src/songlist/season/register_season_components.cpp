/*
 * Registers the season components by name, with the members a template may set on them, so that
 * they can be created from data. The strings are the keys templates use, so renaming one cuts off
 * the templates that hold it, even if the C++ member stays the same.
 */
#include "songlist/season/register_season_components.h"

#include "platform/scene/component_registry.h"
#include "songlist/season/open_screen.h"
#include "songlist/season/remote_config_reload.h"
#include "songlist/season/time_over_auto_disable.h"
#include "songlist/season/ui_song_group_chris.h"
#include "songlist/season/ui_time_view.h"

namespace qv::game {

void registerSeasonComponents() {
    // UITimeView stands for the whole set: it is the first one defined, so once it is found a
    // repeated call leaves everything as it is.
    if (ComponentRegistry::find("UITimeView")) return;
    ComponentRegistry::define<UITimeView>("UITimeView")
        .reference<Text>("timeText", &UITimeView::timeText)
        .field("localizationKey", &UITimeView::localizationKey);
    ComponentRegistry::define<TimeOverAutoDisable>("TimeOverAutoDisable")
        .field("needAlwaysExcute", &TimeOverAutoDisable::needAlwaysExcute)
        .field("isRankOverTime", &TimeOverAutoDisable::isRankOverTime);
    ComponentRegistry::define<OpenScreen>("OpenScreen").field("window", &OpenScreen::window);
    ComponentRegistry::define<RemoteConfigReload>("RemoteConfigReload");
    ComponentRegistry::define<UISongGroupChris>("UISongGroupChris")
        .reference("mTitle", &UISongGroupChris::mTitle)
        .reference("mActivity", &UISongGroupChris::mActivity)
        .reference("mItemList", &UISongGroupChris::mItemList)
        .reference("BackGroudKuang", &UISongGroupChris::BackGroudKuang)
        .reference("topList", &UISongGroupChris::topList);
}

}  // namespace qv::game
