// The level's debug keys: with the debug_keys setting on, letters on a
// connected keyboard pause and end the run, toggle invincibility, autoplay
// and fast-forward, show the fever effect, bump the camera and hand the
// scenery its stored lighting again.

#include "core/gold_finger_manager.h"
#include "level/run/game_scene.h"
#include "level/scenery/camera_shake.h"
#include "level/scenery/prefab_lightmap_data.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "ui/level_video.h"

namespace qv::game {
namespace {

// Time scale of the fast-forward key.
constexpr float kFastForwardScale = 10;

void ReloadLightmaps(World& world) {
    std::vector<PrefabLightmapData*> baked;
    for (Object* root : world.roots()) root->getComponentsInChildren(baked);
    for (PrefabLightmapData* data : baked) data->LoadLightmap();
}

}  // namespace

void GameScene::ProcessDebugKeys() {
    std::vector<std::string> keys;
    keys.swap(pendingDebugKeys_);
    GoldFingerManager& tuning = GoldFingerManager::Instance();
    for (const std::string& key : keys) {
        if (key == "A") {
            PauseGame();
            endRoutine_ = startRoutine(*this, EndGameEvents());
        } else if (key == "S") {
            ResetCamera();
        } else if (key == "B") {
            if (LevelVideoWindow* video = ExistingLevelVideo("GameScene")) video->HidePage();
        } else if (key == "N") {
            if (LevelVideoWindow* video = ExistingLevelVideo("GameScene")) video->ShowWebView();
        } else if (key == "D" || key == "F") {
            state_.isInvincible = key == "D";
        } else if (key == "Q" || key == "W") {
            tuning.isConsoleInGame = key == "Q";
        } else if (key == "G" || key == "H") {
            tuning.isSpeedModify = key == "G";
            world().setTimeScale(tuning.isSpeedModify ? kFastForwardScale : 1);
        } else if (key == "K") {
            FeverPlay(true);
        } else if (key == "P") {
            // A shake as a judged touch gives it, once the camera has shaken.
            if (CameraShake* shake = mCameraShake.get(); shake && shake->enabled()) shake->Shake();
        } else if (key == "M") {
            ReloadLightmaps(world());
        }
    }
}

}  // namespace qv::game
