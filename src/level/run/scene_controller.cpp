/*
 * Builds a playable level from its build parameters. InitGameScene instantiates the level
 * template, fills its GameScene with speeds, names, templates and charts, has it prepare the
 * notes, and then adds the runner through SetRunner. SetRunner attaches effects, weapons and
 * ornament, hands the level's path to the player and points the camera at the runner through
 * SetChaseCam. The order matters: data goes in before the notes are prepared, and the runner is
 * added before the tutorial story or Initialize starts. A level template that cannot be made, or
 * that has no GameScene, ends the build; a missing runner does not.
 */
#include "level/run/scene_controller.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/gold_finger_manager.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "data/weapon_data.h"
#include "level/character/player.h"
#include "level/character/player_effect.h"
#include "level/character/unit_info.h"
#include "level/character/unit_manager.h"
#include "level/run/game_scene.h"
#include "level/run/run_path_controller.h"
#include "level/scenery/chase_camera.h"
#include "level/tutorial/in_game_tutorial_wnd.h"
#include "level/tutorial/tutorial_manager.h"
#include "platform/anim/animator.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv::game::SceneController {
namespace {

// A positive playerSpeed in GoldFingerManager replaces both run speeds; zero or less leaves the
// song's own. With playerSpeed 10 and an override of 25, normalSpeed and hardSpeed become 25 and
// SetBuildSpeeds gets (25, 10). With an override of 0 they are 10 and kHardSpeed, and it gets (10,
// 10).
void SetSpeeds(GameScene& level, float playerSpeed) {
    level.normalSpeed = playerSpeed;
    level.hardSpeed = GameScene::kHardSpeed;
    const float override = GoldFingerManager::Instance().playerSpeed;
    if (override > 0) level.normalSpeed = level.hardSpeed = override;
    level.SetBuildSpeeds(override > 0 ? override : playerSpeed, playerSpeed);
}

}  // namespace

bool IsGreyedRunner(const std::string& runnerName, int scene) {
    return scene == kInkWashScene && runnerName == kCloakedRunner;
}

// Tests the current material before asking for material(), so parts with another shader are left
// untouched and a renderer without a material is passed over.
void GreyRunner(Object& runner) {
    std::vector<MeshRenderer*> renderers;
    runner.getComponentsInChildren(renderers, true);
    // Lit parts turn to ink; the unlit glow (visor, clasp) keeps its colour.
    for (MeshRenderer* renderer : renderers)
        if (const Material* shared = renderer->currentMaterial();
            shared && shared->shader() == "lit")
            renderer->material().setShader(kGreyShader);
}

GameScene* InitGameScene(const std::string& playName, SceneInitData scene) {
    GameContext& game = GameContext::current();
    auto made = game.templates().instantiate(kLevelTemplate, game.world());
    if (!made) {
        GameLog::Error("the level template {0} cannot be made: {1}", kLevelTemplate,
                       made.error().text());
        return nullptr;
    }
    GameScene* level = (*made)->getComponent<GameScene>();
    if (!level) {
        GameLog::Error("the level template {0} has no GameScene", kLevelTemplate);
        return nullptr;
    }
    SetSpeeds(*level, scene.playerSpeed);
    level->mSceneSpeed = scene.groundSpeed;
    level->mSceneName = scene.sceneName;
    level->NotePrefabName = scene.obstacleName;
    // scene is this function's own copy, so its templates and charts are moved into the level; do
    // not read these three fields from scene after this point.
    level->prefabDic = std::move(scene.prefabDic);
    level->normalNoteData = std::move(scene.noteDataList);
    level->hardNoteData = std::move(scene.hardNoteDataList);
    level->ProcessNoteData();
    level->InitNoteData(level->normalNoteData);
    level->PreLoadObject();
    // The result is not checked: without a runner model the level still goes on to its set-up, and
    // the camera is left as it was.
    SetRunner(playName, *level);
    if (DataManager::IsNeedTutorial()) {
        // The first-run lesson tells its story first; the story starts the
        // set-up when it ends.
        InGameTutorialWnd::Instance()->Open();
        TutorialManager::Instance().StartShowStory();
    } else {
        level->Initialize();
    }
    return level;
}

Object* SetRunner(const std::string& runnerName, GameScene& parent) {
    const std::string name = "Character/" + runnerName;
    TemplateLibrary& templates = GameContext::current().templates();
    if (!templates.exists(name)) {
        GameLog::Warn("no runner model {0}", name);
        return nullptr;
    }
    auto made = templates.instantiate(name, parent.world(), &parent.object());
    if (!made) {
        GameLog::Error("the runner model {0} cannot be made: {1}", name, made.error().text());
        return nullptr;
    }
    Object* runner = *made;
    if (const auto& song = DataManager::PlaySong(); song && IsGreyedRunner(runnerName, song->Scene))
        GreyRunner(*runner);
    UnitInfo* info = runner->getComponent<UnitInfo>();
    // A runner without a UnitInfo or a model object gets no rig, weapons or ornament, but still
    // goes through the path and camera steps below.
    if (Object* model = info ? info->ModelObject() : nullptr) {
        const char* rig = GoldFingerManager::Instance().goodEffectParent ? "Character/EffectParent1"
                                                                         : "Character/EffectParent";
        if (auto effects = templates.instantiate(rig, *model); effects) {
            (*effects)->transform().setLocalPosition(glm::vec3(0));
            (*effects)->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
            (*effects)->transform().setLocalScale(glm::vec3(1));
        } else {
            GameLog::Error("the effect rig {0} cannot be made: {1}", rig, effects.error().text());
        }
        // Runs even when the rig could not be made, and has to come before playerEffect is read
        // below for the camera point.
        info->SetPlayerEffect();
        const Account* account = DataManager::mAccount();
        const int weapon = account ? account->SelectedWeaponId() : Account::kDefaultWeaponId;
        info->SetWeapons(WeaponDataManager::Instance().GetItem(weapon));
        info->SetOrnament();
    }
    SplinePath* path = parent.object().getComponentInChildren<SplinePath>(true);
    if (Player* player = UnitManager::Instance().GetPlayer(); player && path)
        player->Runner().path = path;
    // The chase camera follows the effect rig's camera point (the runner
    // itself when the rig has none).
    Object* target = runner;
    if (const PlayerEffect* fx = info ? info->playerEffect.get() : nullptr)
        if (Object* point = fx->Obj(fx->cameraTarget)) target = point;
    // Both branches store the same id, because SetChaseCam puts its argument's id in MoveTo;
    // without a main camera the level still knows its target.
    if (ChaseCamera* chase = SetChaseCam(*target))
        parent.cameraTarget = chase->MoveTo;
    else
        parent.cameraTarget = target->id();
    return runner;
}

ChaseCamera* SetChaseCam(Object& moveToTF) {
    World& world = moveToTF.world();
    Camera* camera = world.service<Renderer>().mainCamera();
    if (!camera) return nullptr;
    // The level's own effect layers are drawn by their own cameras.
    camera->cullingMask &= ~kHiddenLayers;
    Object& holder = camera->object();
    // The Animator goes so that no animation competes with ChaseCamera for the camera's transform.
    if (Animator* animator = holder.getComponent<Animator>()) world.destroy(*animator);
    // A second call retargets the same component: MoveTo and ChaseTime are set anew, while the two
    // camera offsets keep their values.
    ChaseCamera& chase = holder.getOrAddComponent<ChaseCamera>();
    chase.MoveTo = moveToTF.id();
    chase.ChaseTime = 0;
    return &chase;
}

}  // namespace qv::game::SceneController
