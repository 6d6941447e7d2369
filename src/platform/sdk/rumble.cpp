#include "platform/sdk/rumble.h"

#include <SDL2/SDL.h>

namespace qv::sdk {
namespace {

SDL_GameController* controller = nullptr;  // the process's one rumbling pad

}  // namespace

bool openRumble() {
    if (controller && SDL_GameControllerGetAttached(controller)) return true;
    if (controller) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 &&
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return false;
    for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i)
        if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
    return controller != nullptr;
}

bool rumble(int milliseconds) {
    if (milliseconds <= 0 || !openRumble()) return false;
    // Both motors at full strength: a hit is short, so it must be felt.
    return SDL_GameControllerRumble(controller, 0xFFFF, 0xFFFF,
                                    static_cast<Uint32>(milliseconds)) == 0;
}

}  // namespace qv::sdk
