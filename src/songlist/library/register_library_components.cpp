/*
 * Ties the component and member names written in templates to C++ types and their members, so that
 * loading a template can create the components and fill them in. It has to run before a template
 * that names them is loaded.
 */
#include "songlist/library/register_library_components.h"

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object.h"
#include "songimport/register_songimport_components.h"
#include "songlist/card/ui_song_item.h"
#include "songlist/library/level_stars_root.h"
#include "songlist/library/mono_event.h"
#include "songlist/library/ui_song_container.h"
#include "songlist/library/ui_song_group.h"
#include "songlist/library/ui_song_stay_up.h"

namespace qv::game {

void registerLibraryComponents() {
    using Registry = ComponentRegistry;
    registerSongImportComponents();  // the import card and the chart maker "mmmm"
    Registry::define<MonoEvent>("MonoEvent");
    // The strings are the keys that templates use, odd spellings included. A member can be renamed
    // in C++ while its string stays, but a changed string no longer matches the templates.
    Registry::define<UISongGroup>("UISongGroup")
        .reference("mTitle", &UISongGroup::mTitle)
        .reference("mTitleBack", &UISongGroup::mTitleBack)
        .reference("mItemList", &UISongGroup::mItemList)
        .reference("BackGroudKuang", &UISongGroup::BackGroudKuang)
        .reference("mSong_top", &UISongGroup::mSong_top)
        .reference("mGroupName", &UISongGroup::mGroupName)
        .reference<Text>("mTitleDesc", &UISongGroup::mTitleDesc);
    // A type argument, as for songItem, makes the reference one to that component.
    Registry::define<UISongContainer>("UISongContainer")
        .reference<UISongItem>("songItem", &UISongContainer::songItem)
        .reference("insertItem", &UISongContainer::insertItem);
    Registry::define<UISongStayUp>("UISongStayUp")
        .reference<Text>("left", &UISongStayUp::left)
        .reference<Text>("right", &UISongStayUp::right)
        .reference<Image>("imageHeart", &UISongStayUp::imageHeart);
    // starPrefix is a plain value stored in the template, so it is a field and not a reference.
    Registry::define<LevelStarsRoot>("LevelStarsRoot")
        .field("starPrefix", &LevelStarsRoot::starPrefix);
}

}  // namespace qv::game
