/*
 * Receives a song from the system's picker and shows it in the import window. Initialize puts the
 * component on a named object the picker can address and stores references to it and to the chart
 * generator, both of which belong to the running game.
 */
#include "songimport/song_import.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/scene/world.h"
#include "songimport/basic_controller.h"
#include "songimport/select_song_wnd.h"
#include "songimport/song_import_flow.h"
#include "ui/open_window.h"

namespace qv::game {
namespace {

constexpr const char* kHolder = "SongImportBehaviour";

// The running game's entry and its controller, gone with the game.
struct SongImportRefs {
    Ref<SongImport> instance;
    Ref<BasicController> controller;
};

// Kept in the game context instead of in statics, so a new game starts with empty references.
SongImportRefs& refs() {
    return GameContext::current().singleton<SongImportRefs>();
}

}  // namespace

Ref<SongImport>& SongImport::Instance() {
    return refs().instance;
}

Ref<BasicController>& SongImport::controll() {
    return refs().controller;
}

void SongImport::Initialize() {
    World& world = GameContext::current().world();
    // Looks for the object and the component before making either, so repeated calls do not add
    // duplicates.
    Object* holder = world.findByName(kHolder);
    if (!holder) holder = &world.create(kHolder);
    SongImport* entry = holder->getComponent<SongImport>();
    if (!entry) entry = &holder->addComponent<SongImport>();
    Instance() = Ref<SongImport>(entry);
    // Taken afresh at each call; it is empty while the library window is closed.
    controll() = Ref<BasicController>(SongImportFlow::GetDIYController());
}

void SongImport::onSongExportFinish(const std::string& filePath) {
    GameLog::Info("picked song: {0}", filePath);
    GlobalFunc::OpenWnd<SelectSongWnd>();
    if (SelectSongWnd::Exist()) SelectSongWnd::Instance()->InitDataIOS(filePath);
}

}  // namespace qv::game
