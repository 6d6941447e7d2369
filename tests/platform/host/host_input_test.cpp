/*
 * Drives window input and the host loop with synthetic SDL events instead of a real user. Events
 * are pushed into SDL's queue, polled by HostInput and handed to the world's TouchInput, whose
 * touches the tests then read frame by frame. The loop test goes one level higher and lets
 * HostLoop take the events and pass them on to components. Both the window and the headless
 * fallback are opened offscreen.
 */
#include "platform/host/host_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/host/app_window.h"
#include "platform/host/host_loop.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/touch_input.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

// An offscreen 540 x 960 window: one window point is two reference pixels.
class HostInputTest : public ::testing::Test {
  protected:
    // The pump and flush at the end discard events raised by opening the window, so that the first
    // poll of a test sees only what the test pushed.
    void SetUp() override {
        WindowOptions options;
        options.offscreen = true;
        options.size = {540, 960};
        window = AppWindow::open(options);
        // A fatal failure here keeps the test body from running, so tests may use window without
        // checking it.
        ASSERT_NE(window, nullptr);
        input = std::make_unique<HostInput>(*window);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The input was built on a reference to the window, so it has to go first.
    void TearDown() override {
        input.reset();
        window.reset();
    }

    // SDL_PushEvent copies the event into the queue, so passing the address of the by-value
    // parameter is enough.
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    static void mouseButton(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    static void key(SDL_Keycode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        push(e);
    }
    // One simulated frame: drain SDL's queue, then publish the touches to the world. The result is
    // a copy, so a test can keep one frame's touches while it runs the next.
    std::vector<Touch> frame() {
        input->poll();
        input->fill(touch);
        return touch.touches();
    }

    std::unique_ptr<AppWindow> window;
    std::unique_ptr<HostInput> input;
    World world;
    // Initialised from world, so it must stay declared after it.
    TouchInput& touch = world.service<TouchInput>();
};

// Press and release arrive in the same poll, yet the release is held back until the second frame,
// so that a frame-based reader cannot miss the click.
TEST_F(HostInputTest, MouseClickInOnePollSpansTwoFrames) {
    mouseButton(true, 135, 240);  // a quarter across, a quarter down
    mouseButton(false, 135, 240);
    auto first = frame();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].phase, TouchPhase::Began);
    EXPECT_FALSE(first[0].laneOnly);
    // 135 of 540 points is a quarter of 1080, so x is 270. 240 points down is 480 reference pixels
    // from the top, so y is 1920 - 480 = 1440.
    EXPECT_NEAR(first[0].position.x, 270, 1e-3f);
    EXPECT_NEAR(first[0].position.y, 1440, 1e-3f) << "reference y grows upwards";
    auto second = frame();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(frame().empty());
}

TEST_F(HostInputTest, LaneKeysAreFingersOnTheirHalves) {
    struct Case {
        SDL_Keycode key;
        float x;
    };
    // Each half is 540 reference pixels wide and the finger sits at its centre: 270 on the left,
    // 540 + 270 = 810 on the right.
    for (Case c :
         {Case{SDLK_LEFT, 270}, Case{SDLK_z, 270}, Case{SDLK_RIGHT, 810}, Case{SDLK_x, 810}}) {
        key(c.key, true);
        auto pressed = frame();
        ASSERT_EQ(pressed.size(), 1u) << SDL_GetKeyName(c.key);
        EXPECT_TRUE(pressed[0].laneOnly);
        EXPECT_EQ(pressed[0].position.x, c.x);
        EXPECT_EQ(pressed[0].phase, TouchPhase::Began);
        key(c.key, false);
        EXPECT_EQ(frame().at(0).phase, TouchPhase::Ended);
        // The key must leave nothing behind, or the next case would find two touches.
        EXPECT_TRUE(frame().empty());
    }
}

TEST_F(HostInputTest, OtherKeysOnlyWithDebugKeysAndFocusLossPauses) {
    std::vector<std::string> keys;
    std::vector<bool> pauses;
    input->callbacks.debugKey = [&](const KeyEvent& k) {
        if (k.down) keys.push_back(k.name);
    };
    input->callbacks.pause = [&](bool paused) { pauses.push_back(paused); };
    // The callback is already set here, so only the debugKeys flag can keep this press from being
    // recorded.
    key(SDLK_F1, true);
    frame();
    EXPECT_TRUE(keys.empty());
    input->debugKeys = true;
    key(SDLK_F1, true);
    frame();
    EXPECT_EQ(keys, std::vector<std::string>{"F1"});

    // Puts a finger down so that losing focus has something to cancel.
    mouseButton(true, 10, 10);
    frame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    EXPECT_EQ(frame().at(0).phase, TouchPhase::Canceled) << "a held finger is let go";
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    push(e);
    frame();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST(AppWindow, OffscreenFallsBackToAHeadlessContext) {
    // A video driver that does not exist leaves only the headless context.
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    std::string previous = saved ? saved : "";
    setenv("SDL_VIDEODRIVER", "none-such", 1);
    WindowOptions options;
    options.offscreen = true;
    options.size = {90, 160};
    auto window = AppWindow::open(options);
    // Restored before the first assertion, since a fatal failure returns from the test and would
    // leave later tests with the bogus driver.
    previous.empty() ? unsetenv("SDL_VIDEODRIVER") : setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->frameTarget().present);
    World world;
    auto& camera = world.create("camera").addComponent<Camera>();
    camera.clear = CameraClear::SolidColor;
    camera.background = Color(0, 1, 0, 1);
    Renderer& renderer = world.service<Renderer>();
    renderer.renderFrame(window->frameTarget());
    PixelImage image = renderer.readPixels();
    ASSERT_EQ(image.width, 90);
    // Byte 1 is the green channel of the first pixel, which the camera cleared to full green.
    EXPECT_EQ(image.pixels[1], 255);
    HostInput input(*window);
    input.poll();  // events still work
    EXPECT_FALSE(input.quitRequested());
}

// Counts the app events the loop hands to components.
struct AppEvents : Component {
    std::vector<std::string> seen;
    void onAppPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void onQuit() override { seen.push_back("quit"); }
};

TEST_F(HostInputTest, LoopStepsDrawsAtRenderScaleAndQuits) {
    // Drops the fixture's input so that the loop is the only one taking events from SDL's queue.
    input.reset();
    HostLoop loop(*window, world);
    double now = 0;
    // Each read moves time on by 0.25, which makes the frame times exact and independent of the
    // machine's speed.
    loop.clock = [&] { return now += 0.25; };
    world.create("camera").addComponent<Camera>();
    auto& events = world.create("events").addComponent<AppEvents>();
    loop.renderer().settings().renderScale = 0.5f;

    ASSERT_TRUE(loop.frame());
    ASSERT_TRUE(loop.frame());
    EXPECT_NEAR(world.time().time, 0.25, 1e-9) << "the first frame has no time to pass";
    // Half of the 540 x 960 window, not half of the reference size.
    EXPECT_EQ(loop.renderer().frameSize(), glm::ivec2(270, 480));
    EXPECT_EQ(loop.renderer().stats().cameras, 1);

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    push(e);
    ASSERT_TRUE(loop.frame());
    // The struct is reused; a quit event is recognised by its type, so the leftover window fields
    // do not matter.
    e.type = SDL_QUIT;
    push(e);
    // False ends the loop, but the same call still delivers onQuit, as the list below shows.
    EXPECT_FALSE(loop.frame());
    EXPECT_EQ(events.seen, (std::vector<std::string>{"pause", "quit"}));
}

}  // namespace
}  // namespace qv
