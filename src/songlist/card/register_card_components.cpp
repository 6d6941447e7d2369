/*
 * Binds component classes to the names by which templates ask for them. The strings are the lookup
 * keys, so they must keep matching the templates even if a class is renamed, and registration has
 * to come before such a template is instantiated.
 */
#include "songlist/card/register_card_components.h"

#include "platform/canvas/scroll_rect.h"
#include "platform/scene/component_registry.h"
#include "songlist/card/song_card_preview.h"
#include "songlist/card/ui_song_item.h"
#include "songlist/card/ui_song_item_variants.h"
#include "songlist/preview/try_play_song.h"
#include "songlist/resultlist/result_music_list_wnd.h"

namespace qv::game {

void registerCardComponents() {
    ComponentRegistry::define<UISongItem>("UISongItem");
    ComponentRegistry::define<UISongItemStars>("UISongItemStars");
    ComponentRegistry::define<UISongItemCrowns>("UISongItemCrowns");
    ComponentRegistry::define<UISongItemCost>("UISongItemCost");
    ComponentRegistry::define<UISongItemPop>("UISongItemPop");
    ComponentRegistry::define<UISongItemChristmas>("UISongItemChristmas");
    ComponentRegistry::define<UISongChrisAfter>("UISongChrisAfter");
    ComponentRegistry::define<TryPlaySong>("TryPlaySong");
    ComponentRegistry::define<SongCardPreview>("SongCardPreview");
    // This window also has three members published under string keys; as with the component names,
    // the key and not the C++ member name is what a template refers to.
    ComponentRegistry::define<ResultMusicListWnd>("ResultMusicListWnd")
        .reference("Content", &ResultMusicListWnd::Content)
        .reference("switcherParent", &ResultMusicListWnd::switcherParent)
        .reference("switcherChild", &ResultMusicListWnd::switcherChild);
}

}  // namespace qv::game
