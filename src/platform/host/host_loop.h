#pragma once
// One frame of the app on a window: events, touches, the world's step,
// drawing and presenting. Pausing (focus lost, minimised) and quitting are
// passed on to the world's components as app events.
//
//   auto window = AppWindow::open({});
//   World world;
//   HostLoop loop(*window, world);
//   while (loop.frame()) {}

#include <functional>

#include "platform/host/app_window.h"
#include "platform/host/host_input.h"

namespace qv {

class Renderer;
class World;

class HostLoop {
  public:
    HostLoop(AppWindow& window, World& world);

    HostInput& input() { return input_; }
    Renderer& renderer();

    // Host clock in seconds; the default reads SDL's performance counter.
    std::function<double()> clock;
    // Runs before the world steps, after the touches are in (driver hooks, audio).
    std::function<void()> beforeStep;

    // False once the app should end (the window was closed).
    bool frame();

  private:
    AppWindow* window_;
    World* world_;
    HostInput input_;
    double last_ = -1;
    bool wasPaused_ = false;
};

}  // namespace qv
