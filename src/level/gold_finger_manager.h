#pragma once
// The tuning singleton: debug switches kept in the preferences.

#include <glm/vec3.hpp>

#include "core/game_context.h"
#include "core/mono_singleton.h"
#include "platform/base/preferences.h"

namespace qv::game {

class GoldFingerManager : public MonoSingleton<GoldFingerManager> {
  public:
    static constexpr int kDefaultFpsMin = 58;

    float rtCamera = 100;  // render scale, percent of the screen size
    int beatEffect = 1;    // beat effects of the level on (1) or off
    // The camera shake of hits, from row 1 of the tuning table at start-up.
    float shakeTime = 0;  // seconds
    float shakeAmount = 0;
    float shakeDecreaseFactor = 0;
    glm::vec3 shakeVector3{0, 0, 0};
    int fpsMin = kDefaultFpsMin;

    // The frame-rate label shows: the saved int "showFps" is 1.
    static bool showFps() {
        return GameContext::exists() && GameContext::current().preferences().getInt("showFps") == 1;
    }
    // The rate below which the meter logs: the saved int "FPSMin".
    static int FPSMin() {
        return GameContext::exists()
                   ? GameContext::current().preferences().getInt("FPSMin", kDefaultFpsMin)
                   : kDefaultFpsMin;
    }
};

}  // namespace qv::game
