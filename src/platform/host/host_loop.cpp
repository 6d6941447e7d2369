/*
 * Each turn polls first, so that quitting, pausing and touches are settled before the world steps,
 * and draws last to show that step's result. A quit ends the turn before any step or drawing.
 * Pausing does not stop the step.
 */
#include "platform/host/host_loop.h"

#include <SDL2/SDL.h>

#include "platform/render/renderer.h"
#include "platform/scene/touch_input.h"
#include "platform/scene/world.h"

namespace qv {

HostLoop::HostLoop(AppWindow& window, World& world)
    : clock([] {
          return static_cast<double>(SDL_GetPerformanceCounter()) /
                 static_cast<double>(SDL_GetPerformanceFrequency());
      }),
      window_(&window),
      world_(&world),
      input_(window) {}

Renderer& HostLoop::renderer() {
    return world_->service<Renderer>();
}

bool HostLoop::frame() {
    input_.poll();
    if (input_.quitRequested()) {
        world_->broadcastQuit();
        return false;
    }
    bool paused = input_.paused();
    if (paused != wasPaused_) {
        wasPaused_ = paused;
        if (paused) {
            // Resuming sends the two events in the reverse order of pausing.
            world_->broadcastAppFocus(false);
            world_->broadcastAppPause(true);
        } else {
            world_->broadcastAppPause(false);
            world_->broadcastAppFocus(true);
        }
    }
    input_.fill(world_->service<TouchInput>());
    if (beforeStep) beforeStep();

    double now = clock();
    // last_ starts at -1, so the first step gets 0 instead of the clock's whole reading.
    double delta = last_ < 0 ? 0 : now - last_;
    last_ = now;
    world_->step(delta);

    FrameTarget target = window_->frameTarget();
    if (target.present && paused && window_->drawableSize().x > 0) {
        // Minimised or in the background: draw, but slowly.
        SDL_Delay(30);
    }
    // An empty viewport leaves nothing to draw, yet the world has stepped.
    if (target.viewport.z > 0 && target.viewport.w > 0) {
        renderer().renderFrame(target);
        window_->present();
    }
    return true;
}

}  // namespace qv
