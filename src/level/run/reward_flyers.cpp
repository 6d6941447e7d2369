/*
 * Picks the template, HUD target and start angle of a reward flyer, then hands the flight and its
 * arrival callback to TrackMover.
 */
#include "level/run/reward_flyers.h"

#include <utility>

#include "core/game_context.h"
#include "data/song_data.h"
#include "level/hud/in_game_wnd.h"
#include "level/hud/track_mover.h"
#include "level/run/game_scene.h"
#include "platform/base/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace qv::game::RewardFlyers {

const std::shared_ptr<const Template>& StarFlyerPrefab(const GameScene& level) {
    const SongData* song = level.mSongData.get();
    if (!song) return level.starToFeverPrefab;
    // The order decides: a video song with a negative id still gets the CD, and the mode matters
    // only when neither test holds.
    if (song->IsVideoSong()) return level.cdToFeverPrefab;
    if (song->SongId < 0) return level.headPhoneToFeverPrefab;
    switch (song->ModeType()) {
        case 0:
            return level.starToFeverPrefab;
        case 1:
            return level.crownToFeverPrefab;
        default:
            return level.cupToFeverPrefab;
    }
}

void Fly(GameScene& level, int kind, glm::vec3 from, std::function<void()> arrive) {
    const bool perfect = kind == kPerfect;
    // An unknown kind still runs the callback, so whatever the caller hung on the arrival is not
    // lost.
    if (!perfect && kind != kStar) {
        if (arrive) arrive();
        return;
    }
    // Without the HUD there is nowhere to land: the flyer arrives at once.
    ObjectId target{};
    // Without a HUD the target keeps its default id.
    if (InGameWnd::Exist()) {
        const auto hud = InGameWnd::Instance();
        target = perfect ? hud->FeverPos() : hud->GetFirstNotActiveStarsTF();
    }
    const auto& prefab = perfect ? level.perfectEnergyToFeverPrefab : StarFlyerPrefab(level);
    // This draws from the shared game random stream, so each flight of a known kind shifts the
    // draws after it.
    const int angle =
        GameContext::current().random().rangeInclusive(kStartAngleLow, kStartAngleHigh);
    TrackMover::Fly(prefab, &level.object(), level.world().service<Renderer>().mainCamera(),
                    level.pointEffectCamera.get(), from, static_cast<float>(angle), target,
                    std::move(arrive));
}

}  // namespace qv::game::RewardFlyers
