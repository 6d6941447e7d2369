/*
 * Keeps the lives left and the total, and sends both as text after each change. A loss updates the
 * count before emitting LifeLost, so event and text agree.
 */
#include "level/judge/run_lives.h"

#include <algorithm>
#include <string>

#include "core/messages.h"
#include "level/hud/level_payloads.h"
#include "level/judge/run_model.h"

namespace qv::game {

void RunLives::reset(int lives) {
    total_ = lives;
    resume(lives);
}

void RunLives::resume(int num) {
    // Zero stands for full health: with a total of 3, resume(0) leaves 3 and resume(1) leaves 1.
    left_ = num == 0 ? total_ : num;
    tell();
}

void RunLives::raiseTotal(int songLives, int extra) {
    total_ = songLives + extra;
    resume(total_);
}

bool RunLives::lose(bool all) {
    left_ = all ? 0 : std::max(left_ - 1, 0);
    emitRunEvent(LifeLost{left_, total_, all});
    tell();
    if (left_ > 0) GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::BuffMissToNormal);
    return left_ <= 0;
}

void RunLives::tell() const {
    GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::LevelReduceHp,
                            LivesText{std::to_string(left_) + "/" + std::to_string(total_)});
}

}  // namespace qv::game
