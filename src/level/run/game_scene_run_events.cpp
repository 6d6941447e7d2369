// The level driver's answers to the run's events: the camera shakes and the
// phone vibrates at a judged press, the reward flyers set off, the tutorial
// shows its tip for a forgiven note, the run ends with its last life, a
// fever's look comes and goes, and the camera buff's backdrop pulses.

#include <type_traits>
#include <variant>

#include "core/messages.h"
#include "data/data_manager.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/run/reward_flyers.h"
#include "level/tutorial/tutorial_manager.h"

namespace qv::game {

void GameScene::ReadRunEvents() {
    RunEvent event;
    while (run_.next(runEvents_, event)) {
        std::visit(
            [this](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, NoteJudged>) {
                    ShakeCamera();
                    if (e.state == NoteBeatState::Good || e.state == NoteBeatState::Perfect)
                        Vibrate(e.note->isDoubleClickNote, false);
                } else if constexpr (std::is_same_v<E, PerfectSparkFlown>) {
                    RewardFlyers::Fly(*this, RewardFlyers::kPerfect, e.from, [] {
                        if (ScoreController* arrived = ScoreController::existing())
                            arrived->ModifyPerfectNum(1);
                    });
                } else if constexpr (std::is_same_v<E, StarCollected>) {
                    RewardFlyers::Fly(*this, RewardFlyers::kStar, e.from, [] {
                        if (GameContext::exists())
                            GlobalFunc::SendMessage(nullptr, kFilterLevel,
                                                    EMessageType::LevelStarActive);
                    });
                } else if constexpr (std::is_same_v<E, NoteMissed>) {
                    if (e.forgiven && DataManager::IsNeedTutorial())
                        TutorialManager::Instance().ShowMissTips();
                } else if constexpr (std::is_same_v<E, LifeLost>) {
                    if (e.left <= 0) GameMiss(e.bomb);
                } else if constexpr (std::is_same_v<E, FeverStarted>) {
                    DoFever();
                } else if constexpr (std::is_same_v<E, FeverEnded>) {
                    FeverLookEnded();
                } else if constexpr (std::is_same_v<E, BossHit>) {
                    if (!e.finished) Vibrate(false, true);
                } else if constexpr (std::is_same_v<E, BombExploded>) {
                    Vibrate(false, false);
                } else if constexpr (std::is_same_v<E, BackdropPulsed>) {
                    HexagonScale(e.isStop, e.loop);
                }
            },
            event);
    }
}

}  // namespace qv::game
