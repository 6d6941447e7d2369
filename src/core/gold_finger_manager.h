#pragma once
// The level's tuning and test switches, one record for the whole game. The
// defaults below hold at every start; start-up writes the shake values (row 1
// of the remote tuning table) and the low-end settings, and the hidden debug
// console and the level's debug keys change the rest while the game runs.
// Only showFps and FPSMin are saved (preferences "showFps" and "FPSMin").

#include <glm/vec3.hpp>

#include "core/game_context.h"
#include "core/mono_singleton.h"
#include "platform/base/preferences.h"

namespace qv::game {

class GoldFingerManager : public MonoSingleton<GoldFingerManager> {
  public:
    static constexpr int kDefaultFpsMin = 58;

    // Above 0: replaces the normal, hard and starting run speeds of the next
    // level, world units per second.
    float playerSpeed = 0;
    // Autoplay of the level; copied when a level starts.
    bool isConsoleInGame = false;
    bool testReviveAdvertisementBug = false;
    int feverLevel = 0;
    // The camera shake of a judged press.
    float shakeTime = 0.1f;  // seconds
    float shakeAmount = 0.3f;
    int shakeType = 4;  // direction type
    float shakeDecreaseFactor = 30;
    glm::vec3 shakeVector3{0, 0.25f, 0.1f};
    float mvDelayTime = 1180;           // start delay of video songs, ms
    bool needProcessMusicError = true;  // keep the game clock on the music clock
    bool goodEffectParent = false;      // the runner's richer effect rig
    bool isSpeedModify = false;         // fast-forward: a clock ahead of the music is not slowed
    int fpsMin = 0;                     // the overlay copies FPSMin in when it starts
    // At least 1: each note object also makes NeedLag/2 .. NeedLag-1 load-test objects.
    int NeedLag = 0;
    float vibrateInterval = 0.2f;  // least time between two boss-hit vibrations, s
    // Diamonds become bombs, holds become bosses of 10 taps.
    bool TestBomb = false;
    // Render scale in percent of the screen; below 100 a level adds its
    // render camera. Start-up sets 100.
    float rtCamera = 101;
    int beatEffect = 1;  // beat effects of the level on (1) or off

    // The frame-rate label shows: the saved int "showFps" is 1.
    static bool showFps() {
        return GameContext::exists() && GameContext::current().preferences().getInt("showFps") == 1;
    }
    static void SetshowFps(bool shown) {
        GameContext::current().preferences().setInt("showFps", shown ? 1 : 0);
    }
    // The rate below which the meter logs: the saved int "FPSMin".
    static int FPSMin() {
        return GameContext::exists()
                   ? GameContext::current().preferences().getInt("FPSMin", kDefaultFpsMin)
                   : kDefaultFpsMin;
    }
    static void SetFPSMin(int value) {
        GameContext::current().preferences().setInt("FPSMin", value);
        Instance().fpsMin = value;
    }
};

}  // namespace qv::game
