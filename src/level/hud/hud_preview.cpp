/*
 * Plays a scripted run against the HUD: each step advances a clock, fires the beats that have come
 * due and sends the messages of a run. The windows read the state back through source_, installed
 * at start and removed at destruction. The timeline waits for opened_ and stands still while
 * paused_ or dead_ is set. Perfects fill a gauge that starts a timed fever. The last life lost
 * leads to the revive window, and the revive message sets the clock going again where it stopped.
 */
#include "level/hud/hud_preview.h"

#include <algorithm>
#include <cmath>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "core/scene_loading.h"
#include "data/data_manager.h"
#include "level/hud/in_game_wnd.h"
#include "level/hud/level_payloads.h"
#include "level/hud/revive_wnd.h"
#include "level/hud/track_mover.h"
#include "platform/anim/tweens.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"
#include "ui/open_window.h"
#include "ui/window_manager.h"

namespace qv::game {
namespace {

constexpr float kBeatSeconds = 0.4f;
constexpr int kFeverNeed = 20;  // Perfects that start a fever
constexpr float kFeverSeconds = 8;
// At 0.4 s a beat the boss lasts from 16 to 18.8 s, the round banner comes at 22 s and the last
// beat at 38.4 s, inside the default run of 40 s.
constexpr int kBossFirst = 40;  // beats of the boss
constexpr int kBossLast = 47;
constexpr int kRoundBeat = 55;
constexpr int kLastBeat = 96;
constexpr float kReviveAfter = 0.8f;  // s between the death and the offer

// Three misses use up the three lives, so the death falls on beat 66, at 26.4 s. After a revive no
// miss beat is left.
bool isMissBeat(int i) {
    return i == 10 || i == 60 || i == 66;
}

}  // namespace

void HudPreview::onCreate() {
    // onStart loads the backdrop scene, and this object has to outlive that load to drive the run.
    object().setKeepAcrossLoads(true);
}

void HudPreview::onStart() {
    // The preview shows a regular run; the first-run tutorial's HUD keeps
    // score, bar and fever off the screen.
    if (!tutorial) DataManager::SetNeedTutorial(0);
    HudRun::Install(source_);
    if (auto loaded = GameContext::current().templates().load(flyer)) flyerTemplate_ = *loaded;
    WindowManager::CloseAll();
    world().service<SceneManager>().loadScene(backdrop);
    GlobalFunc::addListener(
        EMessageType::LevelRevive, kFilterLevel, this,
        [this](const Message&) {
            // lives_ is set before ResumeLife, which sends it as "3/3" and ignores its argument.
            // The HUD, hidden at the death, is opened before that message goes out.
            dead_ = false;
            lives_ = 3;
            GlobalFunc::OpenWnd<InGameWnd>();
            HudRun::ResumeLife(0);
            InGameWnd::Instance()->ResetStars(clock_);
        },
        ListenerTiming::Immediate);
    GlobalFunc::addListener(
        EMessageType::LevelGameOverDirectly, kFilterLevel, this,
        [this](const Message&) {
            dead_ = true;
            HudRun::ShowGameOver();
        },
        ListenerTiming::Immediate);
}

void HudPreview::onDestroy() {
    // The context may already be gone at shutdown. While it exists, the listeners must go because
    // they capture this, and the source because it is a member of this object.
    if (GameContext::exists()) {
        GlobalFunc::removeListeners(this);
        HudRun::Uninstall(source_);
    }
}

void HudPreview::Source::ResumeLife(int) {
    preview_.send(EMessageType::LevelReduceHp, LivesText{std::to_string(preview_.lives_) + "/3"});
}

float HudPreview::Source::Progress() const {
    // Not capped: 42 s of a 40 s run gives 1.05. runSeconds must not be 0.
    return preview_.clock_ / preview_.runSeconds;
}

float HudPreview::Source::GameProgress() const {
    return std::min(Progress(), 1.0f);
}

void HudPreview::Source::ShowGameOver() {
    GameLog::Info("HudPreview: the results would follow");
    if (InGameWnd::Exist()) InGameWnd::Instance()->Close();
}

void HudPreview::Source::ShowFirstSongPanel() {
    DataManager::SetNeedTutorial(0);
    DataManager::SetFirstTutorial(0);
    GlobalFunc::LoadScene("Home");
}

bool HudPreview::Source::RunEnded() const {
    return preview_.dead_ || preview_.clock_ >= preview_.runSeconds;
}

void HudPreview::send(std::string_view type, std::any data) const {
    GlobalFunc::SendMessage(this, kFilterLevel, type, std::move(data));
}

void HudPreview::openHud() {
    opened_ = true;
    GlobalFunc::OpenWnd<InGameWnd>();
    send(EMessageType::LevelActivePauseBtn, Shown{true});
    send(EMessageType::LevelActiveFeverIcon, Shown{true});
    send(EMessageType::LevelUpdateText, ScoreNow{0});
    send(EMessageType::LevelFeverRate, FeverGaugeNow{0});
}

void HudPreview::onStep() {
    const float dt = time().deltaTime;
    sinceStart_ += dt;
    // The delay has its own timer, so clock_ is still 0 when the HUD opens. Beat 0 fires in the
    // step after that.
    if (!opened_) {
        if (sinceStart_ >= startDelay) openHud();
        return;
    }
    // The fever's remaining time is frozen here along with the clock.
    if (paused_ || dead_) return;
    clock_ += dt;
    if (fever_) {
        feverLeft_ -= dt;
        // The gauge drains with the time left: 6 of 8 s shows 75. It is sent before the end check,
        // so the last value shown is 0.
        send(EMessageType::LevelFeverRate,
             FeverGaugeNow{std::max(0.0f, feverLeft_ / kFeverSeconds * 100)});
        if (feverLeft_ <= 0) {
            fever_ = false;
            if (InGameWnd::Exist()) InGameWnd::Instance()->FeverOver();
        }
    }
    // Catches up after a long frame: a step from 1.0 to 2.1 s fires beats 3, 4 and 5. A death
    // among them stops the rest. nextBeat_ is already one ahead while beat() runs.
    while (nextBeat_ <= kLastBeat && clock_ >= static_cast<float>(nextBeat_) * kBeatSeconds &&
           !dead_)
        beat(nextBeat_++);
    const float progress = clock_ / runSeconds;
    // With 40 s the marks light at 8.8, 22 and 34.4 s. The count is tested first to keep the index
    // inside stars_.
    while (starsLit_ < 3 && progress >= stars_[static_cast<std::size_t>(starsLit_)]) {
        ++starsLit_;
        score_ += 30;
        send(EMessageType::BuffAddScore, AddedPoints{"S_+30"});
        send(EMessageType::LevelUpdateText, ScoreNow{score_});
        send(EMessageType::LevelStarActive);
    }
}

void HudPreview::beat(int i) {
    if (i >= kBossFirst && i <= kBossLast) {
        // Counts 1 to 8 over the boss beats; the last one is sent as "8s".
        const int hits = i - kBossFirst + 1;
        score_ += 10;
        send(EMessageType::LevelUpdateText, ScoreNow{score_});
        send(EMessageType::LevelPopBossSurplusText,
             BossTapsText{std::to_string(hits) + (i == kBossLast ? "s" : "")});
        return;
    }
    // No return here: beat 55 also goes on to be a normal hit.
    if (i == kRoundBeat) send(EMessageType::LevelRoundTransition, RoundNumber{2});
    if (isMissBeat(i)) {
        miss();
        return;
    }
    if (i == 14) {
        send(EMessageType::BuffMissToNormal);
        return;
    }
    if (i == 6 || i == 19 || i == 31) {
        score_ += 30;
        send(EMessageType::BuffAddScore, AddedPoints{"D_+30"});
        send(EMessageType::LevelUpdateText, ScoreNow{score_});
        return;
    }
    // Every ninth beat from 4 on (4, 13, 22) is a GOOD, unless a case above has taken it.
    hit(i % 9 != 4);
    if (i == 17) send(EMessageType::BuffNormalToPerfect);
}

void HudPreview::hit(bool perfect) {
    // A Perfect is worth 30 and a GOOD 10, doubled to 60 and 20 in a fever.
    const int points = (perfect ? 30 : 10) * (fever_ ? 2 : 1);
    score_ += points;
    if (perfect) ++combo_;
    send(EMessageType::LevelPopText,
         PopText{std::to_string(std::max(combo_, 1)) + (perfect ? "_PERFECT" : "_GOOD")});
    send(EMessageType::BuffAddScore, AddedPoints{"N_+" + std::to_string(points)});
    send(EMessageType::LevelUpdateText, ScoreNow{score_});
    if (perfect && !fever_) flyToFever();
}

void HudPreview::miss() {
    lives_ = std::max(lives_ - 1, 0);
    send(EMessageType::LevelPopText, PopText{std::to_string(std::max(combo_, 1)) + "_MISS"});
    send(EMessageType::LevelReduceHp, LivesText{std::to_string(lives_) + "/3"});
    if (lives_ > 0) return;
    // Set at once, so the timeline stops during the delay before the offer.
    dead_ = true;
    world().service<Tweens>().delayedCall(kReviveAfter, *this, [] {
        if (InGameWnd::Exist()) InGameWnd::Instance()->Hide();
        GlobalFunc::OpenWnd<ReviveWnd>();
    });
}

void HudPreview::flyToFever() {
    auto credit = [this] {
        // A flyer launched before the fever began may land during it, and then adds nothing.
        if (fever_) return;
        // Each Perfect adds 5 percent. The twentieth sends 100, then empties the count and starts
        // the fever.
        feverGauge_ = std::min(feverGauge_ + 1, kFeverNeed);
        send(EMessageType::LevelFeverRate,
             FeverGaugeNow{static_cast<float>(feverGauge_) * 100.0f / kFeverNeed});
        if (feverGauge_ < kFeverNeed) return;
        feverGauge_ = 0;
        fever_ = true;
        feverLeft_ = kFeverSeconds;
    };
    Camera* camera = world().service<Renderer>().mainCamera();
    // With no camera or HUD to fly between, the Perfect is credited directly, so the fever still
    // comes.
    if (!camera || !InGameWnd::Exist()) {
        credit();
        return;
    }
    // From the road a little ahead of the runner, on the lane that was hit.
    const Transform& eye = camera->object().transform();
    // nextBeat_ has already moved on: beat 8 sees 9, which is odd, and starts on the right.
    const float lane = (nextBeat_ % 2 == 0) ? -1.2f : 1.2f;
    const glm::vec3 from =
        eye.position() + eye.forward() * 14.0f + eye.right() * lane - eye.up() * 3.0f;
    const float angle = static_cast<float>(GameContext::current().random().range(240, 300));
    TrackMover::Fly(flyerTemplate_, nullptr, camera, camera, from, angle,
                    InGameWnd::Instance()->FeverPos(), credit);
}

std::unique_ptr<Component> HudPreview::clone() const {
    // The template fields alone are copied. The clone starts its run from zero, and its source_ is
    // bound to the clone itself.
    auto copy = std::make_unique<HudPreview>();
    copy->backdrop = backdrop;
    copy->flyer = flyer;
    copy->runSeconds = runSeconds;
    copy->startDelay = startDelay;
    copy->tutorial = tutorial;
    return copy;
}

}  // namespace qv::game
