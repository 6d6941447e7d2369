#include "songimport/music_scan.h"

#include <memory>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/music_folder_scan.h"
#include "data/shared_values.h"
#include "platform/audio/audio_system.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/scene/routine.h"
#include "platform/scene/world.h"
#include "songimport/cau_wnd.h"
#include "songimport/select_song_wnd.h"
#include "ui/open_window.h"
#include "ui/ui_root.h"

namespace qv::game::GlobalFunc {
namespace {

struct ScanState {
    std::shared_ptr<const MusicFolderScan> running;  // the latest music-folder scan
};

ScanState& scanState() {
    return GameContext::current().statics<ScanState>(typeid(ScanState));
}

// Waits for the scan off the frame thread, then fills the start window.
Routine listScannedSongs(std::shared_ptr<const MusicFolderScan> scan) {
    const MusicFolderScan* listing = scan.get();
    co_await waitUntil([listing] { return listing->done(); });
    if (!scan->problem().empty())
        log::warn("music folder {}: {}", scan->folder().string(), scan->problem());
    auto& songs = songsDIY();
    songs.clear();
    for (const auto& file : scan->files()) AddToDictionary(file.stem().string(), file.string());
    OpenWnd<SelectSongWnd>();
    SelectSongWnd::Instance()->InitData(songs);
}

}  // namespace

int GetPerMissionSearchYTB() {
    return 1;
}

void CheckPermissionSearchYTB() {}

void GetPerMissionScanning() {
    const int result = GetPerMissionSearchYTB();
    GameLog::Debug("result:  {}", result);
    // The desktop never refuses and never needs to ask.
    if (result == -1) OpenWnd<CauWnd>();
    if (result == 0) CheckPermissionSearchYTB();
    if (result == 1) ScanningSongs();
}

void ScanningSongs() {
    auto& scan = scanState().running;
    if (scan && !scan->done()) return;  // a tap during a scan: the window comes once
    // The import window's routines run on the UI root, as every window's do.
    UIRoot* host = UIRoot::Instance();
    if (!host) {
        GameLog::Warn("the music folder is not scanned: there is no UI root");
        return;
    }
    scan = MusicFolderScan::Start(GameContext::current().settings().musicDir());
    if (GameContext::current().world().service<AudioSystem>().simulated()) scan->wait();
    startRoutine(*host, listScannedSongs(scan));
}

void AddToDictionary(const std::string& key, const std::string& value) {
    songsDIY().try_emplace(key, value);
}

void CallOnResume() {}

}  // namespace qv::game::GlobalFunc
