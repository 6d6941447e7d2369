/*
 * Registers the import's components under the names templates use and binds each template
 * reference to the field it fills. The analysis and video registrations run from here too, so one
 * call covers the whole import.
 */
#include "songimport/register_songimport_components.h"

#include "analysis/register_analysis_components.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_registry.h"
#include "songimport/basic_controller.h"
#include "songimport/mono_diy_item.h"
#include "songimport/song_import.h"
#include "songimport/ui_song_diy.h"
#include "songimport/video/register_video_search_components.h"

namespace qv::game {

void registerSongImportComponents() {
    // The flag lasts for the process, not for one game, so a second game in the same run does not
    // define the names again.
    static bool done = false;
    if (done) return;
    done = true;
    // The library window carries the generator beside the beat analysis.
    registerAnalysisComponents();
    ComponentRegistry::define<BasicController>("BasicController");
    // nameText resolves to a Text component on the referenced object, while duihao keeps the plain
    // object id.
    ComponentRegistry::define<MonoDIYItem>("MonoDIYItem")
        .reference<Text>("nameText", &MonoDIYItem::nameText)
        .reference("duihao", &MonoDIYItem::duihao);
    ComponentRegistry::define<SongImport>("SongImport");
    ComponentRegistry::define<UISongDIY>("UISongDIY")
        .reference("up", &UISongDIY::up)
        .reference("down", &UISongDIY::down)
        .reference("btnFree", &UISongDIY::btnFree)
        .reference("btnAd", &UISongDIY::btnAd)
        .reference("infoBtn", &UISongDIY::infoBtn);
    registerVideoSearchComponents();
}

}  // namespace qv::game
