/*
 * Builds a level in stages, prepares its chart and brings everything back to the start line before
 * a run. Initialize finds the song and starts a routine that sets up road, player, ground, scenery
 * and fever effect in that order, resets the play and opens the pre-level window unless the
 * tutorial is due. ChooseDifficulty later picks a chart and speed and rebuilds the path from them.
 * The current chart, the run state and the path's note points are shared by nearly all steps, so a
 * chart must be chosen before stars or path are worked out. PublishRunView then copies the state
 * out for the scenery.
 */
#include "level/run/game_scene.h"

#include <algorithm>
#include <chrono>

#include <glm/gtc/quaternion.hpp>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/gold_finger_manager.h"
#include "core/messages.h"
#include "core/missing_lookup.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "data/scene_data.h"
#include "data/shared_values.h"
#include "data/song_data.h"
#include "level/character/player.h"
#include "level/character/player_effect.h"
#include "level/character/unit_info.h"
#include "level/character/unit_manager.h"
#include "level/hud/hud_run.h"
#include "level/judge/score_controller.h"
#include "level/run/note_materials.h"
#include "level/run/pre_level_opener.h"
#include "level/run/run_path_controller.h"
#include "level/run/theme_particle_wiring.h"
#include "level/scenery/camera_shake.h"
#include "level/scenery/chase_camera.h"
#include "level/scenery/color_controller.h"
#include "level/scenery/fever_dressing.h"
#include "level/scenery/ground_controller.h"
#include "level/scenery/level_run_view.h"
#include "level/scenery/road_unit_creator.h"
#include "level/scenery/scene_object_maker.h"
#include "level/tutorial/tutorial_manager.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/base/device_facts.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"
#include "resources/package_template.h"
#include "resources/sound_asset_manager.h"
#include "services/device/vibration.h"
#include "ui/level_video.h"
#include "ui/open_window.h"
#include "ui/sound.h"
#include "ui/sound_manager.h"

namespace qv::game {
namespace {

// Kept with the GameContext rather than as a plain global, so the instance belongs to one context
// and Instance gives null when there is none.
struct GameSceneStatics {
    Ref<GameScene> mInstance;
};

GameSceneStatics& statics() {
    return GameContext::current().statics<GameSceneStatics>(typeid(GameSceneStatics));
}

constexpr int kEndlessMode = 2;
constexpr int kInkWashScene = 2012;
constexpr int kNoShakeScene = 2009;
constexpr const char* kRenderCamera = "SceneObject/RTCamera";
constexpr float kSetupSettleSeconds = 1;
// The fever effect waits out of sight until fever starts.
const glm::vec3 kFeverParking{11.7f, 10000, -54.9f};
const glm::vec3 kPoolWarmUpPlace{10000, 10000, 10000};

// Colour set number of an empty "C" token: successive empty tokens cycle 2, 3, 1.
int nextColourNumber(std::size_t coloursSoFar) {
    // The count takes in numbered colour tokens too, so an empty token after two others gets (2 +
    // 1) % 3 + 1 = 1, whatever those two were.
    return static_cast<int>((coloursSoFar + 1) % 3) + 1;
}

// Depth first, starting with the root itself; the first exact match wins when a name occurs twice.
Object* findIn(Object* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (Object* child : root->children())
        if (Object* found = findIn(child, name)) return found;
    return nullptr;
}

}  // namespace

GameScene* GameScene::Instance() {
    return GameContext::exists() ? statics().mInstance.get() : nullptr;
}

void GameScene::onCreate() {
    if (!GameContext::exists()) return;
    statics().mInstance = this;
    HudRun::InstallLevel(hudSource_);
    Lesson::Install(lessonSource_);
    AddLevelListeners();
    WireThemeParticles();
    // The level is looked up when the window is asked for, not captured here, so a call after this
    // scene is gone opens nothing.
    TutorialManager::Instance().openPlayGameWnd = [] {
        if (GameScene* level = GameScene::Instance()) OpenPreLevelWindow(*level);
    };
}

void GameScene::onDestroy() {
    if (!GameContext::exists()) return;
    // Cleared only while it still names this scene: another level may have registered itself
    // before this one is destroyed.
    if (statics().mInstance.get() == this) statics().mInstance = {};
    HudRun::UninstallLevel(hudSource_);
    Lesson::Uninstall(lessonSource_);
    RemoveLevelListeners();
    // The time scale belongs to the world, so a slowed or stopped level must not leave it changed
    // for what comes next.
    world().setTimeScale(1);
    if (LevelRunView* run = world().findService<LevelRunView>()) run->live = false;
    if (SoundManager* sound = SoundManager::existing())
        sound->SetMusic(DataManager::IsMusicOn() == 1 ? 1.0f : 0.0f);
}

int GameScene::ModeType() const {
    // The level's own song comes first; before Initialize has set it, the song chosen for play
    // answers. With neither, the mode is 0.
    const auto& song = mSongData ? mSongData : DataManager::PlaySong();
    return song ? song->ModeType() : 0;
}

float GameScene::FrontDistanceUnits() const {
    const auto& song = DataManager::PlaySong();
    if (!song) return 0;
    const SceneData* row = SceneDataManager::Instance().GetItem(song->Scene);
    // The table holds the distance multiplied by BuffData_Amplify, so it is divided back to world
    // units here. A missing song or row gives 0, which leaves boss times unchanged.
    return row ? static_cast<float>(row->FrontDistance) / ConstantData::BuffData_Amplify : 0;
}

// ---- chart preparation ----

void GameScene::ProcessNoteData() {
    // Boss rows start later by the time the runner needs for the front distance: 12 units at speed
    // 8 add 1.5 s. The rows are changed in place, so a second call on the same charts would shift
    // them again.
    const float front = FrontDistanceUnits();
    auto shift = [front](std::vector<NoteData>& chart, float speed) {
        if (speed <= 0) return;
        for (NoteData& row : chart)
            if (row.NodeType == NotePointType::Boss) row.StartTime += front / speed;
    };
    shift(normalNoteData, normalSpeed);
    shift(hardNoteData, hardSpeed);
}

void GameScene::InitNoteData(std::vector<NoteData>& notes) {
    colorTimeList.clear();
    cameraObjTimeList.clear();
    ObjectActiveTimeList.clear();
    // From here on this chart is the current one. SwitchNotePos, the star positions and the path
    // all read it through this pointer, so the vector must stay alive and in place.
    mNoteDataList = &notes;
    state_.ObjcetActiveBoolean = false;
    // A draw of 51 or more mirrors the lanes. Without a context the draw is 0 and the lanes stay
    // as they are at this step.
    const int draw = GameContext::exists() ? GameContext::current().random().range(0, 100) : 0;
    if (draw >= 51) SwitchNotePos();
    // The list begins with 0 for the start of the run, and the star times follow it in chart
    // order.
    state_.starPos = {0.0f};
    for (NoteData& row : notes) {
        // An end time of zero or less means the note has no length, so it ends when it starts. The
        // last note's end later serves as the end of the run.
        if (row.EndTime <= 0) row.EndTime = row.StartTime;
        row.Duration = 0;
        if (row.NodeType == NotePointType::Star) state_.starPos.push_back(row.StartTime);
        if (row.Action.empty()) continue;
        // One action may carry several letters, so C, G and S are tested separately and a row can
        // enter all three lists.
        const std::string& action = row.Action;
        // Colour sets and camera objects count from 1 in a chart; a stray 0
        // means the first rather than an index before the list.
        if (action.find('C') != std::string::npos) {
            const int number =
                ActionNumber(action, 'C').value_or(nextColourNumber(colorTimeList.size()));
            colorTimeList.emplace_back(row.StartTime, std::max(number, 1));
        }
        if (action.find('G') != std::string::npos)
            cameraObjTimeList.emplace_back(row.StartTime,
                                           std::max(ActionNumber(action, 'G').value_or(1), 1));
        if (action.find('S') != std::string::npos)
            ObjectActiveTimeList.emplace_back(row.StartTime,
                                              ActionNumber(action, 'S').value_or(0) == 0);
    }
}

// Needs a current chart; InitNoteData sets the pointer before it can get here.
void GameScene::SwitchNotePos() {
    for (NoteData& row : *mNoteDataList) row.Line = row.MirroredLine();
}

void GameScene::PreLoadObject() {
    auto& pool = world().service<ObjectPool>();
    for (const auto& [name, prefab] : prefabDic) {
        if (!prefab) continue;
        // One object of each template is made far from the road and handed straight back, so the
        // first real use finds it in the pool instead of building it in the middle of a run.
        if (Object* warm = pool.spawn(prefab, nullptr, kPoolWarmUpPlace)) pool.recycle(*warm);
    }
}

// ---- staged set-up ----

Object* GameScene::Find(std::string_view name) const {
    // The level's own tree is searched first, so its object wins over one of the same name
    // elsewhere in the world.
    if (Object* own = findIn(&object(), name)) return own;
    return world().findByName(name);
}

Object* GameScene::mainCameraObject() const {
    const Camera* camera = world().service<Renderer>().mainCamera();
    return camera ? &camera->object() : nullptr;
}

void GameScene::sendLevel(std::string_view type, std::any data) const {
    GlobalFunc::SendMessage(this, kFilterLevel, type, std::move(data));
}

void GameScene::Initialize() {
    for (const std::string& name : GlobalFunc::state().NameList)
        if (Object* hidden = world().findByName(name)) {
            GameLog::Error(name);
            hidden->setActive(false);
        }
    state_.isConsoleMode = GoldFingerManager::Instance().isConsoleInGame;
    Object* camera = mainCameraObject();
    Object* rig = camera ? camera->find("dabao") : nullptr;
    // The rig is expected under the camera, but a reset detaches it, so the whole scene is
    // searched when it is not there.
    if (!rig) rig = requireSceneObject("dabao", "GameScene");
    backgroundTF = rig ? rig->id() : ObjectId{};
    Object* firework = requireSceneObject("yinfuani", "GameScene");
    yinfuani = firework ? firework->id() : ObjectId{};
    mSongData = DataManager::PlaySong();
    if (mSongData) bpm = mSongData->BPM;
    // Started after the song is stored, because the routine takes the level name, scene and road
    // units from it.
    StartSetupRoutine();
    if (mSongData && mSongData->IsVideoSong())
        if (auto* videos = provided<LevelVideos>("GameScene")) videos->Open();
}

void GameScene::StartSetupRoutine() {
    setupRoutine_ = startRoutine(*this, StartInitialize());
}

Routine GameScene::StartInitialize() {
    // Step 1: the camera and the level's pieces.
    if (GoldFingerManager::Instance().rtCamera < 100)
        if (GameContext::current().templates().exists(kRenderCamera))
            (void)GameContext::current().templates().instantiate(kRenderCamera, world());
    state_.IsPlaying = false;
    ensureNoteMaterials(world());  // before the first note is made
    mLevelName = mSongData ? mSongData->Name : std::string();
    if (mSongData && mSongData->Scene != kNoShakeScene) AddCameraShake();
    SetFOV();
    // The level itself never holds vibration back; the player's setting does.
    Vibration::Init();
    Vibration::state().enabled = [] { return true; };
    // A steady clock keeps the measured time right even if the system clock is changed during
    // set-up.
    const auto began = std::chrono::steady_clock::now();
    co_await StartSetup();
    // Step 2: ready for the first run.
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - began);
    GameLog::Info("SetupLevel {0}ms", spent.count());
    if (DataManager::IsEffect() <= 0) SetLowLevel();
    // Resetting needs the road, player, ground and saved camera rotation that StartSetup has just
    // made, so it cannot come earlier.
    ResetPlay();
    if (!DataManager::IsNeedTutorial()) OpenPreLevel();
    // StartSetup left the fever effect playing out of sight; this second gives it time to run
    // before it is hidden below.
    co_await waitSeconds(kSetupSettleSeconds);
    // Step 3: the fever effect waits out of sight.
    if (Object* fever = world().get(feverEffect)) {
        fever->transform().setLocalPosition(kFeverParking);
        fever->setActive(false);
    }
    state_.isFeverInited = true;
}

Routine GameScene::StartSetup() {
    // This ends only the inner routine. StartInitialize goes on after it, with no road or player
    // made by this set-up.
    if (mLevelName.empty()) {
        GameLog::Error("GameLevel InitLevel LevelName Is Null ");
        co_return;
    }
    // The order matters: the ground takes its spline from the road and its runner from the player,
    // and the scenery is then given the ground's id.
    co_await InitRoad();
    co_await InitPlayer();
    SetGround();
    if (Object* rig = world().get(backgroundTF))
        if (Object* road = rig->find("Road_Config")) roadObj = road->id();
    const GroundController* ground = mGroundController.get();
    // Worked out before the wait: a conditional inside a co_await operand
    // is miscompiled by GCC 12 (both arms run).
    const ObjectId groundId = ground ? ground->objectId() : ObjectId{};
    co_await InitSceneObjectMaker(groundId);
    if (Object* camera = mainCameraObject()) {
        // Saved before play can turn the camera; ResetCamera goes back to this rotation for every
        // run.
        originalRotation = camera->transform().localEulerAngles();
        chaseCame = camera->getComponent<ChaseCamera>();
    }
    perfectEnergyToFeverPrefab = loadPackageTemplate("Effect", "PointParticles");
    starToFeverPrefab = loadPackageTemplate("Effect", "StarTrailParticles");
    crownToFeverPrefab = loadPackageTemplate("Effect", "CrownTrailParticles");
    headPhoneToFeverPrefab = loadPackageTemplate("Effect", "headPhoneTrailParticles");
    cdToFeverPrefab = loadPackageTemplate("Effect", "cdTrailParticles");
    cupToFeverPrefab = loadPackageTemplate("Effect", "CupTrailParticles");
    if (Camera* flyerCamera = object().getComponentInChildren<Camera>(true))
        pointEffectCamera = flyerCamera;
    if (SceneObjectMaker* maker = mSceneObjectMaker.get())
        maker->CreateStaticObject(state_.mRunSpeed * GetEndPointTime());
    if (auto it = prefabDic.find("FeverParticles"); it != prefabDic.end() && it->second)
        if (Object* fever = world().service<ObjectPool>().spawn(it->second, &object()))
            feverEffect = fever->id();
    if (Object* fever = world().get(feverEffect); fever && mSongData) {
        ProcessFever(*fever, mSongData->Scene);
        SetFeverCaption(*fever, ScoreController::Instance().ScoreFeverMultiple);
    }
    FeverPlay(false);
    SetFeverDuration();
    // Shown once while the level sets up, out of sight, so that its first
    // real showing finds everything made; the set-up hides it at its end.
    if (Object* fever = world().get(feverEffect))
        fever->transform().setLocalPosition(kFeverParking);
    FeverPlay(true);
    SetSpeedUpEffect();
    SoundAssetManager::Instance().Preload({"fever02"}, {});
    MakeFeverParent();
    // The ink-wash scene replaces four of the trails loaded above. The headphone and CD trails
    // keep the common effect.
    if (mSongData && mSongData->Scene == kInkWashScene) {
        perfectEnergyToFeverPrefab = loadPackageTemplate("Effect", "PointParticles_ShuiMo");
        starToFeverPrefab = loadPackageTemplate("Effect", "StarTrailParticles_ShuiMo");
        crownToFeverPrefab = loadPackageTemplate("Effect", "CrownTrailParticles_shuiMo");
        cupToFeverPrefab = loadPackageTemplate("Effect", "CupTrailParticles_shuimo");
    }
}

// Every particle system of the fever effect runs for the fever's length.
void GameScene::SetFeverDuration() {
    Object* fever = world().get(feverEffect);
    if (!fever) return;
    std::vector<ParticleSystem*> systems;
    // Inactive children are included, so parts of the effect that are switched off at this moment
    // get the same length.
    fever->getComponentsInChildren(systems, true);
    for (ParticleSystem* ps : systems) ps->main.duration = ConstantData::Fever_Time();
}

// The fever effect's anchor, which DoFever puts the effect under: at the
// camera's follow point, turned as the camera is, riding with the runner.
void GameScene::MakeFeverParent() {
    Object* follow = world().get(cameraTarget);
    Object* camera = mainCameraObject();
    UnitInfo* info = mPlayer ? mPlayer->GetUnitInfo() : nullptr;
    if (!follow || !camera || !info) return;
    Object& anchor = world().create("FeverParent", &info->object());
    // Place and rotation are set in world space after the anchor hangs under the runner's unit, so
    // the offset it has now is the one it keeps while riding along.
    anchor.transform().setPosition(follow->transform().position());
    anchor.transform().setRotation(camera->transform().rotation());
    feverParent = anchor.id();
}

Routine GameScene::InitRoad() {
    RunPathController* path = object().getComponentInChildren<RunPathController>(true);
    mRoadPath = path;
    if (!path) {
        GameLog::Error("GameLevel has no run path");
        co_return;
    }
    path->Initialize();
    if (mSongData) path->InitRoadUnit(roadUnitNamesOfScene(mSongData->Scene));
    // Does nothing while no chart is current. In that case ChooseDifficulty builds the path later.
    ResetRoadPath();
    co_await nextFrame();
}

Routine GameScene::InitPlayer() {
    mPlayer = UnitManager::Instance().GetPlayer();
    if (!mPlayer)
        GameLog::Error("Player Is Null....");
    else
        mPlayer->SetSpeed(state_.mRunSpeed);
    co_await nextFrame();
}

void GameScene::AddCameraShake() {
    Object* camera = mainCameraObject();
    if (!camera) return;
    CameraShake& shake = camera->getOrAddComponent<CameraShake>();
    shake.shakeAmount = GoldFingerManager::Instance().shakeAmount;
    if (Object* notes = requireSceneObject("RootNode", "GameScene"))
        shake.SetFollowTransform(*notes);
    // Added switched off, so the camera stays still until something enables the shake.
    shake.setEnabled(false);
    mCameraShake = &shake;
}

void GameScene::SetGround() {
    Object* groundObject = requireSceneObject("GroundParent", "GameScene");
    GroundController* ground =
        groundObject ? groundObject->getComponent<GroundController>() : nullptr;
    mGroundController = ground;
    if (!ground) return;
    if (mPlayer)
        if (UnitInfo* info = mPlayer->GetUnitInfo()) ground->player = info->objectId();
    // This takes the road's current spline, so InitRoad must have run. SetPlayerAtStartPoint hands
    // it over again at each reset.
    if (RunPathController* path = mRoadPath.get()) ground->Runner().path = path->CurrSpline;
    groundObject->setParent(&object(), true);
}

Routine GameScene::InitSceneObjectMaker(ObjectId groundTF) {
    SceneObjectMaker* maker = mSceneObjectMaker.get();
    // The maker is created once and used again on a later call, while its Init runs each time.
    if (!maker) {
        maker = &world().create("SceneObjectMaker", &object()).addComponent<SceneObjectMaker>();
        mSceneObjectMaker = maker;
    }
    co_await maker->Init(groundTF, mSceneName);
}

void GameScene::InitColorController() {
    Object* holder = requireSceneObject("ColorController", "GameScene");
    ColorController* colours = holder ? holder->getComponent<ColorController>() : nullptr;
    mColorController = colours;
    if (!colours) return;
    colours->Init(mSceneName);
    // The song counts its colours from 1 and the controller from 0. Without a song this gives 1 -
    // 1 = 0, the first colour.
    colours->SetOriginalColor((mSongData ? mSongData->SceneOriginalColor : 1) - 1);
}

void GameScene::PublishRunView() {
    // The view holds copies, not links to the state, so it must be published again after a change
    // that the scenery should see. Both a reset and a change of difficulty end with such a call.
    LevelRunView& run = openLevelRun(world());
    run.IsPlaying = state_.IsPlaying;
    run.canMove = state_.canMove;
    run.mPassedTime = state_.mPassedTime;
    run.mRunSpeed = state_.mRunSpeed;
    run.roundOffset = state_.roundOffset;
    // This is the start of the last chart row, while endPointTime below is the end of the last
    // point on the path; they differ when the chart ends on a hold.
    run.lastNoteTime =
        mNoteDataList && !mNoteDataList->empty() ? mNoteDataList->back().StartTime : 0;
    run.endPointTime = GetEndPointTime();
    run.firstStarValue = state_.fixedData.starValue[0];
    run.isNeedTutorial = DataManager::IsNeedTutorial();
}

void GameScene::SetFOV() {
    Camera* camera = world().service<Renderer>().mainCamera();
    if (!camera || !GameContext::exists()) return;
    const DeviceFacts& device = GameContext::current().device();
    if (device.screenWidth <= 0 || device.screenHeight <= 0) return;
    const float reference = ConstantData::Width / ConstantData::Height;
    const float screen =
        static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight);
    // On a screen narrower than the reference the view is widened: a reference of 0.6 on a screen
    // of 0.5 turns 60 degrees into 72. Wider screens keep their value. The result builds on the
    // current angle, so a second call would widen it again.
    camera->fieldOfView = std::max(camera->fieldOfView, reference / screen * camera->fieldOfView);
}

void GameScene::SetLowLevel() {
    if (Object* light = world().findByName("Point Light")) light->setActive(false);
    // Parts are reached by position in the tree, so the child counts are checked before indexing;
    // an effect built differently is left as it is.
    if (Object* fever = world().get(feverEffect))
        if (Object* particles = fever->find("FeverParticlesNEW");
            particles && particles->children().size() > 1 &&
            !particles->children()[1]->children().empty())
            particles->children()[1]->children()[0]->setActive(false);
    // The ink wash without its mist: plain white light keeps the paper look cheap.
    if (mSongData && mSongData->Scene == kInkWashScene)
        for (Object* root : world().roots())
            if (auto* environment = root->getComponentInChildren<Environment>(true)) {
                environment->settings.fog = false;
                environment->settings.ambientSky = Color::white();
                environment->settings.ambientGround = Color::white();
            }
}

void GameScene::HideObjsInTutorial() {
    for (const char* name : {"shu", "yinfuani", "yinfuguiang"})
        if (Object* hidden = requireSceneObject(name, "the tutorial")) hidden->setActive(false);
    if (Object* left = requireSceneObject("shanL", "the tutorial"))
        left->transform().setLocalPosition({-17, 25.2f, 78.6f});
    if (Object* right = requireSceneObject("shanR", "the tutorial"))
        right->transform().setLocalPosition({15, 24.7f, 78.8f});
}

void GameScene::SetSpeedUpEffect() {
    Object* rig = world().get(backgroundTF);
    auto prefab = loadPackageTemplate("Effect", "SpeedUp");
    if (!rig || !prefab) return;
    if (Object* effect = world().service<ObjectPool>().spawn(prefab, rig, {0, 0.8f, 24.5f})) {
        effect->transform().setLocalEulerAngles({-20.9f, 0, 0});
        speedUpEffect = effect->id();
        // Held at rest until a speed step plays it.
        if (Animator* animator = effect->getComponentInChildren<Animator>(true))
            animator->setSpeed(0);
    }
}

// ---- reset ----

void GameScene::ResetPlay() {
    state_.isSuccess = false;
    state_.IsPlaying = false;
    state_.waitVibrate = -1;
    GlobalFunc::StopMusic();
    if (mPlayer) mPlayer->StopRun();
    if (GroundController* ground = mGroundController.get()) ground->StopRun();
    // Clears the marks on the timed colour and camera entries, so a replay can go through them
    // again.
    ResetCameraObjTimeListAndColorTimeList();
    if (mPlayer) mPlayer->SetInitAnimationState();
    ResetCamera();
    state_.round = 0;
    state_.roundOffset = 0;
    if (RunPathController* path = mRoadPath.get())
        if (Object* parent = world().get(path->RoadUnitParent))
            parent->transform().setLocalPosition(glm::vec3(0));
    state_.mPassedTime = 0;
    state_.CheckPointTime = -1;
    if (RunPathController* path = mRoadPath.get()) {
        // The path is reset and its data set up before the player is placed, since the start place
        // and distance are read from it.
        path->ResetPlay();
        path->InitData();
        SetPlayerAtStartPoint(0);
    }
    if (SceneObjectMaker* maker = mSceneObjectMaker.get()) maker->ResetPlay();
    InitColorController();
    if (DataManager::IsNeedTutorial()) HideObjsInTutorial();
    ResetRunScore();
    // Published after the times and offsets are back to zero, so the scenery does not start from
    // values of the previous run.
    PublishRunView();
    startRoutine(*this, SetStartPointCamera());
}

void GameScene::ResetCamera() {
    Object* camera = mainCameraObject();
    Object* rig = world().get(backgroundTF);
    if (camera && rig) {
        // The rig is hung under the camera and zeroed, so it matches the camera exactly and moves
        // with it until SetStartPointCamera lets it go a frame later.
        rig->setParent(camera, false);
        rig->setAsFirstSibling();
        rig->transform().setLocalPosition(glm::vec3(0));
        rig->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
        rig->transform().setLocalScale(glm::vec3(1));
    }
    if (ChaseCamera* chase = chaseCame.get()) {
        chase->MoveTo = cameraTarget;
        chase->RollTarget = {};
        chase->ChaseTime = 0;
    }
    if (camera) camera->transform().setLocalEulerAngles(originalRotation);
}

Routine GameScene::SetStartPointCamera() {
    // The wait leaves the chase camera one frame with cameraTarget set; after that both the rig
    // and the chase are released.
    co_await nextFrame();
    if (Object* rig = world().get(backgroundTF)) rig->setParent(nullptr, true);
    if (ChaseCamera* chase = chaseCame.get()) chase->MoveTo = {};
    state_.isFirstStart = true;
    // The next start flies the camera up to its place behind the runner.
    if (Object* camera = mainCameraObject()) {
        glm::vec3 position = camera->transform().position();
        // Lowered after the rig has been detached, so the background keeps its height and just the
        // camera drops.
        position.y -= 3.22f;
        camera->transform().setPosition(position);
    }
}

void GameScene::SetPlayerAtStartPoint(float time) {
    RunPathController* path = mRoadPath.get();
    if (!path) return;
    const NotePoint start = path->GetPoint(time);
    auto place = [&](Object& mover, SplineFollower& follower) {
        mover.transform().setPosition(start.position);
        mover.transform().setRotation(start.rotation);
        // The spline is set before the distance, so that the distance is measured along the
        // current path and not along one from before a rebuild.
        follower.path = path->CurrSpline;
        follower.setDistance(path->Position());
    };
    if (mPlayer) {
        if (UnitInfo* info = mPlayer->GetUnitInfo()) place(info->object(), mPlayer->Runner());
        mPlayer->ResetEffect();
    }
    if (GroundController* ground = mGroundController.get())
        place(ground->object(), ground->Runner());
}

void GameScene::ResetCameraObjTimeListAndColorTimeList() {
    // ObjectActiveTimeList is left alone, because its entries carry the on or off value read from
    // the chart.
    for (Time_Boolean& entry : cameraObjTimeList) entry.bValue = false;
    for (Time_Boolean& entry : colorTimeList) entry.bValue = false;
}

// ---- difficulty ----

void GameScene::ChooseDifficulty() {
    const int mode = ModeType();
    // Endless play uses the hard chart too. In both branches speed, chart and speed step are set
    // before FinishDifficulty, which builds the path from them.
    if (mode == 1 || mode == kEndlessMode) {
        if (hardNoteData.empty()) {
            // A saved mode of a song without a hard chart: the normal chart plays.
            GameLog::Warn("the song has no hard chart; the normal chart plays");
        } else {
            state_.startSpeed = hardSpeed;
            ResetRunSpeed(hardSpeed, false);
            InitNoteData(hardNoteData);
            // Endless mode alone gets a speed step, a fixed share of the hard speed; the other
            // modes pass 0 to the path.
            state_.deltaSpeed = mode == kEndlessMode ? hardSpeed * kEndlessStepShare : 0;
            FinishDifficulty();
            return;
        }
    }
    state_.startSpeed = normalSpeed;
    ResetRunSpeed(normalSpeed, false);
    InitNoteData(normalNoteData);
    state_.deltaSpeed = 0;
    FinishDifficulty();
}

void GameScene::FinishDifficulty() {
    SetStarPos();
    // Mirrors the lanes once more, on top of a mirroring InitNoteData may have drawn. It comes
    // before ResetRoadPath, so the path is built from the final lines.
    SwitchNotePos();
    ResetRoadPath();
    if (SceneObjectMaker* maker = mSceneObjectMaker.get())
        maker->CreateStaticObject(state_.mRunSpeed * GetEndPointTime());
    PublishRunView();
}

void GameScene::ResetRunSpeed(float speed, bool isTst) {
    // An unchanged speed returns here, so the player, hit time and scenery are not set again.
    if (state_.mRunSpeed == speed) return;
    state_.mRunSpeed = speed;
    if (mPlayer) mPlayer->SetSpeed(speed);
    // The hit distance is fixed, so its time shrinks as the speed grows: 2 units at speed 10 take
    // 0.2 s. The test keeps a zero speed from dividing.
    if (state_.mRunSpeed > 0)
        ConstantData::Note_Hit_Immediately_Time() =
            ConstantData::Note_Hit_Immediately_Distance / state_.mRunSpeed;
    if (!isTst)
        if (SceneObjectMaker* maker = mSceneObjectMaker.get()) {
            // The scenery maker takes the new speed before its name list is made again. With isTst
            // set, it keeps the old speed and list.
            maker->mSpeed = state_.mRunSpeed;
            maker->InitNameList(mSceneName);
        }
}

void GameScene::ResetRoadPath() {
    RunPathController* path = mRoadPath.get();
    if (!path || !mNoteDataList || mNoteDataList->empty()) return;
    // The steps build on each other, from the chart and speeds to the spline settings and at last
    // the note points.
    path->InitPath(*mNoteDataList, state_.starPos, state_.mRunSpeed, state_.deltaSpeed);
    path->InitSplineSettingList();
    path->ResetPlay();
    path->InitData();
    path->GenerateNotePoint();
    // The run reads the path's own list by address, so it is handed over after the points exist.
    // GetEndPointTime depends on it.
    run_.setNotes(&path->GetAllLinePoints());
}

void GameScene::SetStarPos() {
    state_.starTime.clear();
    const std::vector<NoteData>& chart = *mNoteDataList;
    const float last = chart.empty() ? 0 : chart.back().StartTime;
    for (const NoteData& row : chart) {
        if (row.NodeType != NotePointType::Star) continue;
        const std::size_t k = state_.starTime.size();
        state_.starTime.push_back(row.StartTime);
        // A star's place on the bar is its share of the last note's start time: a star at 30 in a
        // chart whose last note starts at 120 sits at 0.25. Stars after the third are still listed
        // but get no place.
        if (k < state_.fixedData.starValue.size())
            state_.fixedData.starValue[k] = last > 0 ? row.StartTime / last : 0;
    }
    // Charts in play carry three stars (the level build checks the normal one).
    if (state_.starTime.size() < 3) {
        // With fewer than three stars the bar ends at the last star, or at the last note when
        // there is none.
        state_.fixedData.lastStarTime = state_.starTime.empty() ? last : state_.starTime.back();
        return;
    }
    state_.fixedData.lastStarTime = state_.starTime[2];
    if (ModeType() == kEndlessMode) {
        // In endless mode the second and third star times are added up for the bar. With 60 and 90
        // the stars sit at 0.4, 0.6 and 1, and the bar ends at 150.
        const float s1 = state_.starTime[1], s2 = state_.starTime[2];
        state_.fixedData.starValue = {s1 / (s1 + s2), s2 / (s1 + s2), 1};
        state_.fixedData.lastStarTime = s1 + s2;
    }
}

// ---- queries ----

float GameScene::GetEndPointTime() const {
    const std::vector<NotePoint>* notes = run_.notes();
    // Gives 0 until the path has made its points, so callers that divide by it test for that
    // first.
    return notes && !notes->empty() ? notes->back().endTime : 0;
}

float GameScene::GetProgress() const {
    // Endless progress counts finished rounds as well: with an end of 100, one round done, 20 s
    // into the next and a bar of 150 it is 120 / 150 = 0.8. Neither result is clamped, so it can
    // go past 1.
    if (ModeType() == kEndlessMode)
        return state_.fixedData.lastStarTime > 0
                   ? (state_.mPassedTime + GetEndPointTime() * static_cast<float>(state_.round)) /
                         state_.fixedData.lastStarTime
                   : 0;
    const float end = GetEndPointTime();
    return end > 0 ? state_.mPassedTime / end : 0;
}

std::unique_ptr<Component> GameScene::clone() const {
    // A copy starts empty, because what this level holds is found or made again by its own set-up.
    return std::make_unique<GameScene>();
}

}  // namespace qv::game
