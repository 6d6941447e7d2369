/*
 * onStep counts frames and turns the count into a rate once per interval; the label and the log
 * use that last rate on each frame in between. Measuring goes on while the display is off, so
 * Fps() stays current.
 */
#include "ui/widgets/show_fps.h"

#include <fmt/format.h>

#include "core/game_log.h"
#include "core/gold_finger_manager.h"
#include "core/provided.h"
#include "platform/canvas/text.h"
#include "ui/common/ui_fps.h"
#include "ui/ui_root.h"
#include "ui/widgets/level_time_source.h"

namespace qv::game {

void ShowFPS::onStart() {
    f_LastInterval = time().unscaledTime;
    i_Frames = 0;
    GoldFingerManager::Instance().fpsMin = GoldFingerManager::FPSMin();
}

void ShowFPS::onStep() {
    ++i_Frames;
    double now = time().unscaledTime;
    if (now > f_LastInterval + f_UpdateInterval) {
        // Divides by the time really passed, not by the nominal interval: 30 frames in 0.6 s give
        // 50.
        f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
        i_Frames = 0;
        f_LastInterval = now;
    }
    if (!GoldFingerManager::showFps()) return;
    if (UIRoot* root = UIRoot::Instance())
        if (UIFps* label = root->Fps(); label && label->fpsText)
            label->fpsText->text = fmt::format("{:.2f}", f_Fps);
    // Tested on each shown frame, so one slow interval logs many lines. Until the first interval
    // ends the rate is 0.
    if (f_Fps >= static_cast<float>(GoldFingerManager::Instance().fpsMin)) return;
    // In a level the slow frame is placed on the song's timeline.
    const LevelTimeSource* level = provided<LevelTimeSource>("ShowFPS");
    if (const auto passed = level ? level->passedTime() : std::nullopt)
        GameLog::Debug("====================game time:{} fps:{}", *passed, f_Fps);
    else
        GameLog::Debug("====================fps:{}", f_Fps);
}

std::unique_ptr<Component> ShowFPS::clone() const {
    auto c = std::make_unique<ShowFPS>();
    c->f_UpdateInterval = f_UpdateInterval;
    return c;
}

}  // namespace qv::game
