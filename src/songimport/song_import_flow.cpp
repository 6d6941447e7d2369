#include "songimport/song_import_flow.h"

#include <filesystem>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "core/provided.h"
#include "core/scene_loading.h"
#include "data/data_manager.h"
#include "data/diy_data.h"
#include "data/main_script_values.h"
#include "data/song_data_manager.h"
#include "data/ui_localization.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_load.h"
#include "platform/scene/world.h"
#include "resources/sound_asset_manager.h"
#include "songimport/basic_controller.h"
#include "songimport/chart_name.h"
#include "songimport/library_window.h"
#include "songimport/select_song_wnd.h"
#include "ui/common_items.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/ui_root.h"
#include "ui/window_base.h"

namespace qv::game {
namespace {

WindowBase* openLibrary(const char* asker) {
    LibraryWindow* library = provided<LibraryWindow>(asker);
    return library ? library->Existing() : nullptr;
}

}  // namespace

BasicController* SongImportFlow::GetDIYController() {
    WindowBase* library = openLibrary("SongImportFlow::GetDIYController");
    Object* holder = library ? library->Control("mmmm") : nullptr;
    return holder ? holder->getComponent<BasicController>() : nullptr;
}

std::string SongImportFlow::SongNameOf(const std::string& path) {
    return ChartNameOf(std::filesystem::path(path).stem().string());
}

void SongImportFlow::Start(std::string path, int sceneId, int speed) {
    // The import's routine runs on the UI root, as every window's do: it
    // outlives the library window that it closes.
    UIRoot* host = UIRoot::Instance();
    if (!host) {
        fail("diy_delete");
        return;
    }
    startRoutine(*host, loadSong(std::move(path), sceneId, speed));
}

void SongImportFlow::fail(const std::string& hint) {
    HintBoxWnd::Show(UILocalization::Name(hint));
    if (LoadingWnd::Exist()) LoadingWnd::Instance()->Hide();
}

Routine SongImportFlow::loadSong(std::string path, int sceneId, int speed) {
    const std::string name = SongNameOf(path);
    // The path is opened as it is: "#", "?" and "%" in a name mean nothing here.
    ClipLoad load = loadClipAsync(path, name, ClipStorage::Streamed);
    const bool simulated = GameContext::current().world().service<AudioSystem>().simulated();
    if (simulated) load.wait();  // a scripted run is the same every time
    // The waits capture plain pointers to the frame's locals: a capture with
    // a destructor is not safe in an awaited temporary with this compiler.
    const ClipLoad* loading = &load;
    co_await waitUntil([loading] { return loading->ready(); });
    ClipPtr clip = load.clip();
    if (!clip) {
        GameLog::Warn("the import of {0} cannot be loaded: {1}", path, load.error());
        // A file still there (empty, or no audio) is unreadable, not gone.
        std::error_code ec;
        fail(std::filesystem::exists(path, ec) ? kUnreadableHint : kGoneHint);
        co_return;
    }
    BasicController* controller = GetDIYController();
    if (!controller) {
        GameLog::Error("no chart generator: the library is not open");
        fail("diy_delete");
        co_return;
    }
    MainScriptValues::diyAudio() = clip;
    const std::shared_ptr<ChartJob> job = controller->SetAudioClip(clip);
    const ChartJob* charting = job.get();
    co_await waitUntil([charting] { return charting->done(); });
    if (job->state == ChartJob::State::Cancelled) co_return;
    if (job->state == ChartJob::State::Refused) {
        fail(job->hint);
        co_return;
    }

    if (SelectSongWnd::Exist()) SelectSongWnd::Instance()->Close();
    DIYData record;
    record.songName = clip->name();
    record.noteName = clip->name();
    record.songId = DIYData::SongIdOf(record.songName);
    record.audioPath = AudioPathOf(path);
    record.sceneId = sceneId;
    record.groundSpeed = speed;
    record.type = 0;
    const SongData song = SongDataManager::CreatOneDIYData(record);
    record.WriteToPresis();
    // The level takes this clip; a later start loads the record's file.
    SoundAssetManager::Instance().diyAudio = clip;
    co_await waitSeconds(kRecordDelay);

    DataManager::PlaySong() = std::make_shared<SongData>(song);
    EnterLevel();
}

void SongImportFlow::EnterLevel() {
    if (WindowBase* library = openLibrary("SongImportFlow::EnterLevel")) {
        library->FadeClose(false, [] { GlobalFunc::LoadScene("Game"); });
        if (UIRoot* root = UIRoot::Instance()) {
            if (auto* bar = root->ResourceBar()) bar->Fade();
            if (auto* menu = root->MainMenu()) menu->Fade();
        }
    } else {
        GlobalFunc::LoadScene("Game");
    }
    GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::SetInsertEquipActive, false);
}

}  // namespace qv::game
