/*
 * Counts a clamped gauge up to full, then runs a fever down on the time passed to advance. Running
 * out of time and ending early both go through close, which tells the buffs and the run before
 * clear empties the gauge.
 */
#include "level/judge/run_fever.h"

#include <algorithm>

#include "core/messages.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "level/hud/level_payloads.h"
#include "level/judge/run_model.h"
#include "level/judge/score_controller.h"

namespace qv::game {

void RunFever::fill(int delta) {
    if (DataManager::IsNeedTutorial()) return;
    const int full = ConstantData::Fever_Need_Perfect_Num;
    gauge_ = std::clamp(gauge_ + delta, 0, full);
    GlobalFunc::SendMessage(
        nullptr, kFilterLevel, EMessageType::LevelFeverRate,
        FeverGaugeNow{static_cast<float>(gauge_) * 100.0f / static_cast<float>(full)});
    // The running check keeps a fill that lands during a fever from restarting its time.
    if (gauge_ >= full && !running_) start();
}

void RunFever::start() {
    running_ = true;
    timeLeft_ = ConstantData::Fever_Time();
    ScoreController::Instance().TriggerBuff(BuffTriggerType::Fever_Start, nullptr);
    emitRunEvent(FeverStarted{});
}

void RunFever::advance(float dt) {
    if (!running_) return;
    timeLeft_ -= dt;
    if (timeLeft_ <= 0) close();
}

void RunFever::close() {
    if (!running_) return;
    ScoreController::Instance().TriggerBuff(BuffTriggerType::Fever_End, nullptr);
    emitRunEvent(FeverEnded{});
    clear();
}

void RunFever::clear() {
    // Sends 0 percent to listeners; in the tutorial fill returns early, so reset must still zero
    // the gauge.
    fill(-gauge_);
    reset();
}

void RunFever::reset() {
    gauge_ = 0;
    halt();
}

void RunFever::halt() {
    running_ = false;
    timeLeft_ = 0;
}

void RunFever::stageRunning(float seconds) {
    running_ = true;
    timeLeft_ = seconds;
}

}  // namespace qv::game
