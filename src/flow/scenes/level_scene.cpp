#include "flow/scenes/level_scene.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "core/game_log.h"
#include "core/timer.h"
#include "data/account.h"
#include "data/actor_data.h"
#include "data/data_manager.h"
#include "data/scene_data.h"
#include "data/shop_skin_data.h"
#include "data/song_data.h"
#include "data/table_parser.h"
#include "data/ui_localization.h"
#include "flow/global_func.h"
#include "level/run/game_scene.h"
#include "level/run/scene_controller.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_ref.h"
#include "resources/note_asset_manager.h"
#include "resources/package_template.h"
#include "resources/sound_asset_manager.h"
#include "songimport/diy_notes_writer.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/sound_manager.h"

namespace qv::game {
namespace {

struct LevelStatics {
    Ref<LevelScene> mInstance;
    bool tutorialBuildFailed = false;
};

LevelStatics& levelStatics() {
    return GameContext::current().statics<LevelStatics>(typeid(LevelStatics));
}

void ignore(const Message&) {}

constexpr int kCatStoryScene = 2006;  // its runner is always actor 3002
constexpr int kCatStoryActor = 3002;
constexpr int kStarsPerChart = 3;
constexpr const char* kFailHint = "net_connection_failed";
constexpr const char* kDeletedHint = "diy_delete";
constexpr const char* kUnreadableHint = "diy_unreadable";

// Why an imported song's clip did not load: its file is gone, or it is there
// and holds nothing to play (emptied, replaced).
const char* DIYClipHint(std::string_view audioPath) {
    constexpr std::string_view kScheme = "file://";
    if (audioPath.rfind(kScheme, 0) == 0) audioPath.remove_prefix(kScheme.size());
    std::error_code ec;
    return !audioPath.empty() && std::filesystem::exists(audioPath, ec) ? kUnreadableHint
                                                                        : kDeletedHint;
}

// The note decorations of the run, loaded from "SceneObject/" + name.
constexpr const char* kSceneObjectPrefabs[] = {
    "Diamond",     "StarPoint",          "CrownPoint", "CheckPoint", "CheckPoint_Thai", "Bomb",
    "BossHurtAni", "BossHurtAni_shuimo", "CDPoint",    "CupPoint",   "headPhonePoint"};

// What the loads of a build report back, frame by frame.
struct BuildLoads {
    int chartCount = -1;  // charts ready, minus one
    bool chartWait = true;
    int musicResult = -1;
    bool musicWait = true;
};

void setLoadingProgress(int value) {
    if (LoadingWnd::Exist()) LoadingWnd::Instance()->UpdateProgress(value);
}

// The runner's model: the actor of the worn outfit (scene 2006 has its own).
std::string runnerModel(const SceneData& scene) {
    const ActorData* actor = nullptr;
    if (scene.Id == kCatStoryScene) {
        actor = ActorDataManager::Instance().GetItem(kCatStoryActor);
    } else if (const Account* account = DataManager::mAccount()) {
        // A saved outfit the table no longer knows wears the starting one.
        const auto& outfits = ShopSkinDataManager::Instance();
        const ShopSkinData* outfit = outfits.GetItem(account->GetSelectedSkinId()[0]);
        if (!outfit) outfit = outfits.GetItem(GlobalFunc::defaultSkinId());
        if (outfit) actor = ActorDataManager::Instance().GetItem(outfit->actorId);
    }
    return actor ? actor->Model : std::string();
}

std::size_t countStars(const std::vector<NoteData>& rows) {
    std::size_t stars = 0;
    for (const NoteData& row : rows) stars += row.NodeType == NotePointType::Star;
    return stars;
}

}  // namespace

LevelScene* LevelScene::Instance() {
    return GameContext::exists() ? levelStatics().mInstance.get() : nullptr;
}

bool LevelScene::TutorialBuildFailed() {
    return GameContext::exists() && levelStatics().tutorialBuildFailed;
}

void LevelScene::Initialize() {
    levelStatics().mInstance = this;
    GlobalFunc::addListener(EMessageType::LevelStart, kFilterLevel, this, ignore);
    GlobalFunc::addListener(EMessageType::LevelPause, kFilterLevel, this, ignore);
    BaseScene::Initialize();
}

void LevelScene::onDestroy() {
    if (!GameContext::exists()) return;
    GlobalFunc::removeListener(EMessageType::LevelStart, kFilterLevel, this);
    GlobalFunc::removeListener(EMessageType::LevelPause, kFilterLevel, this);
}

Routine LevelScene::StartSetup() {
    co_await BuildLevel();
    co_await BaseScene::StartSetup();
}

std::vector<NoteData> LevelScene::GetNoteDataList(const std::string& notes, bool isDIY) {
    auto& charts = NoteAssetManager::Instance();
    const std::string* text = isDIY ? charts.LoadDIY(notes) : charts.Load(notes);
    std::vector<NoteData> list;
    if (!text) {
        GameLog::Error("(LevelScene) Note {0} Text Not Loaded!!!!", notes);
        return list;
    }
    std::optional<std::vector<NoteData>> rows = TableParser::ParseValue<NoteData>(*text);
    if (!rows || rows->empty()) {
        GameLog::Error("(LevelScene) Note {0} Text Parser Error!!!!", notes);
        return list;
    }
    list.reserve(rows->size() + rows->size() / 8);
    for (std::size_t i = 0; i < rows->size(); ++i) {
        NoteData& row = (*rows)[i];
        try {
            row.Init();
            CheckActionTokens(row);
        } catch (const std::invalid_argument& error) {
            // Rows count from the first below the chart's two head lines.
            throw std::invalid_argument(fmt::format("{} row {}: {}", notes, i + 1, error.what()));
        }
        if (list.size() >= 2 && row.StartTime < list.back().StartTime)
            GameLog::Error("error time note!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        list.push_back(row);
        if (row.Item == "B") {
            NoteData bomb = row.Copy();
            bomb.Line = row.MirroredLine();
            bomb.NodeType = NotePointType::Bomb;
            list.push_back(std::move(bomb));
        }
    }
    // A player's chart gets the import's own check in the log; a built-in
    // song has no imported chart to check.
    if (isDIY)
        if (const auto& song = DataManager::PlaySong()) DIYNotesWriter::checkDIYNote(song->Note);
    return list;
}

std::vector<std::string> LevelScene::PreloadedPrefabPaths() {
    std::vector<std::string> paths = {"Effect/FeverParticles"};
    for (const char* name : kSceneObjectPrefabs)
        paths.push_back(std::string("SceneObject/") + name);
    return paths;
}

void LevelScene::PreLoadPrefabs(SceneInitData& initData) {
    initData.prefabDic.clear();
    initData.prefabDic["FeverParticles"] = loadPackageTemplate("Effect", "FeverParticles");
    for (const char* name : kSceneObjectPrefabs)
        initData.prefabDic[name] = loadPackageTemplate("SceneObject", name);
}

Routine LevelScene::BuildLevel() {
    const std::shared_ptr<SongData> song = DataManager::PlaySong();
    if (!song) {
        GameLog::Error("no song to play");
        co_await Fail(kFailHint);
    }
    isDIY = song->SongId < 0;
    // An imported song that cannot be built has most likely lost its files.
    const char* const failHint = isDIY ? kDeletedHint : kFailHint;
    const SceneData* sceneRow = SceneDataManager::Instance().GetItem(song->Scene);
    if (!sceneRow) {
        GameLog::Error("Play Scene == Null {0}", song->Scene);
        co_await Fail(failHint);
    }
    const SceneData scene = *sceneRow;
    // The first-run lesson plays its own chart on the first song's level.
    const bool tutorial = DataManager::IsNeedTutorial();
    const std::string model = runnerModel(scene);
    GlobalFunc::StopBackgroudLoad("");
    setLoadingProgress(0);

    std::vector<std::string> names{tutorial ? std::string(kTutorialNote) : song->Note};
    if (!tutorial && song->ExistHardLevel == 1) names.push_back(song->Note + "_h");
    auto loads = std::make_shared<BuildLoads>();
    if (isDIY) {
        NoteAssetManager::Instance().PreLoadDIY("");
    } else {
        const int needed = static_cast<int>(names.size());
        NoteAssetManager::Instance().Preload(names, [loads, needed](int index) {
            if (index >= 0) ++loads->chartCount;
            if (loads->chartCount + 1 == needed) loads->chartWait = false;
        });
        const int songType = song->Type;
        SoundAssetManager::Instance().Preload(
            {song->File},
            [loads](int index) {
                loads->musicResult = index;
                loads->musicWait = false;
                setLoadingProgress(0);
            },
            [songType](float progress) {
                if (!LoadingWnd::Exist()) return;
                LoadingWnd::Instance()->UpdateProgress(static_cast<int>(progress * 100));
                LoadingWnd::Instance()->showLoadingTips(songType);
            });
        Timer::Instance().AddTimeEvent(std::make_shared<TimeEvent>(
            CallbackOwner(*this), kShowReturnSeconds,
            [] {
                if (LoadingWnd::Exist()) LoadingWnd::Instance()->ShowReturn(true);
            },
            1, 0.0f));
        float waited = 0;
        while (loads->musicWait || loads->chartWait) {
            waited += time().deltaTime;
            if (waited > kLoadTimeoutSeconds) break;
            co_await nextFrame();
        }
        if (loads->musicResult < 0 || loads->chartCount < needed - 1) {
            GameLog::Error("the charts or the audio of song {0} did not load", song->SongId);
            setLoadingProgress(0);
            co_await Fail(failHint);
        }
    }

    SceneLoad sceneLoad = GlobalFunc::LoadScene(scene.Name, SceneLoadMode::Additive);
    // Polled here rather than from a waiting lambda: the load's shared state
    // must stay owned by this frame alone.
    while (!sceneLoad.done()) co_await nextFrame();
    if (sceneLoad.failed()) {
        GameLog::Error("the scenery scene {0} of song {1} did not load: {2}", scene.Name,
                       song->SongId, sceneLoad.error());
        co_await Fail(failHint);
    }
    // The lesson's story is told over an empty screen; it brings the
    // scenery back when it ends.
    if (tutorial) HideSceneryForStory();

    ClipPtr clip;
    if (isDIY && song->Type != 1) {
        bool clipWait = true;
        SoundAssetManager::Instance().PreLoadDIY(song->File, [&clipWait] { clipWait = false; });
        co_await waitWhile([&clipWait] { return clipWait; });
        clip = SoundAssetManager::Instance().AudioDIY;
        if (!clip || clip->frames() == 0) co_await Fail(DIYClipHint(song->File));
        SoundManager::Instance().audioDIY = clip;
    } else if (!isDIY) {
        clip = SoundAssetManager::Instance().Load(song->File);
    }
    if (clip) DataManager::PlaySongLength() = static_cast<float>(clip->lengthSeconds());
    GlobalFunc::SetActiveScene(scene.Name);

    SceneInitData initData;
    initData.sceneName = scene.Name;
    initData.musicName = song->File;
    try {
        initData.noteDataList = GetNoteDataList(names[0], isDIY);
        if (names.size() > 1) initData.hardNoteDataList = GetNoteDataList(names[1], isDIY);
    } catch (const std::exception& error) {
        // A bad cell or a bad action token: the chart cannot be played.
        GameLog::Error("the chart of song {0} cannot be read: {1}", song->SongId, error.what());
        initData.noteDataList.clear();
    }
    if (initData.noteDataList.empty()) {
        GameLog::Error("the chart {0} holds no notes", names[0]);
        co_await Fail(failHint);
    }
    if (!tutorial && countStars(initData.noteDataList) != kStarsPerChart) {
        GameLog::Error("the chart {0} does not hold exactly {1} stars", names[0], kStarsPerChart);
        co_await Fail(failHint);
    }
    // The hard chart is held to the same rule when the song has one.
    if (!initData.hardNoteDataList.empty() &&
        countStars(initData.hardNoteDataList) != kStarsPerChart) {
        GameLog::Error("the chart {0} does not hold exactly {1} stars", names[1], kStarsPerChart);
        co_await Fail(failHint);
    }
    // Without a clip (a video song) the chart's last note ends the song; the
    // length of the song played before must not linger.
    if (!clip) DataManager::PlaySongLength() = initData.noteDataList.back().StartTime;
    initData.playerSpeed = static_cast<float>(song->RunSpeed);
    initData.groundSpeed = static_cast<float>(song->RunSpeed) - 10;
    const std::vector<std::string> obstacles = scene.Obstacles();
    initData.obstacleName = "SceneObject/" + (obstacles.empty() ? std::string() : obstacles.back());
    PreLoadPrefabs(initData);

    GameScene* level = nullptr;
    try {
        level = SceneController::InitGameScene(model, std::move(initData));
    } catch (const std::exception& error) {
        GameLog::Error("the level of song {0} cannot be set up: {1}", song->SongId, error.what());
    }
    if (!level) co_await Fail(failHint);
    GlobalFunc::StopBackMusic();
    DataManager::SetLastPlaySongId(song->SongId);
    const Ref<GameScene> built = level;
    co_await waitUntil([built] { return !built || built->State().isFeverInited; });
}

void LevelScene::HideSceneryForStory() {
    Camera* camera = world().service<Renderer>().mainCamera();
    if (!camera) return;
    camera->cullingMask = 0;
    camera->clear = CameraClear::SolidColor;
    camera->background = Color(0, 0, 0, 0);
}

Routine LevelScene::Fail(std::string hintKey) {
    // A lesson that cannot be built is not tried again in this game: Home
    // opens the library instead of sending the player straight back here.
    if (DataManager::IsNeedTutorial()) levelStatics().tutorialBuildFailed = true;
    HintBoxWnd::Show(UILocalization::Name(hintKey));
    co_await waitSeconds(kFailHintSeconds);
    GlobalFunc::LoadScene("Home");
    // The load takes effect at the frame's end, which ends this routine too.
    co_await waitUntil([] { return false; });
}

std::unique_ptr<Component> LevelScene::clone() const {
    return std::make_unique<LevelScene>();
}

}  // namespace qv::game
