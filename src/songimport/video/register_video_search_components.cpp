/*
 * Defines four components in the ComponentRegistry under their template names and ties the names
 * of their references to the members that receive them, so it has to run before a template that
 * uses one is loaded.
 */
#include "songimport/video/register_video_search_components.h"

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_registry.h"
#include "songimport/video/audio_file_importer.h"
#include "songimport/video/play_youtube_music.h"
#include "songimport/video/show_count_down.h"
#include "songimport/video/ui_youtube_item.h"

namespace qv::game {

void registerVideoSearchComponents() {
    ComponentRegistry::define<UIYoutubeItem>("UIYoutubeItem")
        .reference<Image>("pic", &UIYoutubeItem::pic)
        .reference<Text>("titleText", &UIYoutubeItem::titleText);
    ComponentRegistry::define<ShowCountDown>("ShowCountDown")
        .reference<Text>("showText", &ShowCountDown::showText);
    ComponentRegistry::define<PlayYoutubeMusic>("PlayYoutubeMusic")
        .reference("ADIcon", &PlayYoutubeMusic::ADIcon);
    // Defined by name alone, with no reference for a template to fill.
    ComponentRegistry::define<AudioFileImporter>("AudioFileImporter");
}

}  // namespace qv::game
