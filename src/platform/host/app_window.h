#pragma once
// The game's window and its GLES 3 context. Portrait: the 1080 x 1920
// reference picture is letterboxed into whatever size the window has.
//
// Offscreen mode shows nothing and keeps a fixed frame size; it runs on SDL's
// offscreen video driver, or on a headless context when that is missing.

#include <memory>
#include <string>

#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int4.hpp>
#include <glm/vec2.hpp>

#include "platform/base/device_facts.h"
#include "platform/render/renderer.h"

namespace qv {

struct WindowOptions {
    std::string title = "Quorvel";
    bool offscreen = false;
    // Window or offscreen frame size in pixels; 0 x 0: fit the display
    // (windowed) or 1080 x 1920 (offscreen).
    glm::ivec2 size{0, 0};
    bool resizable = true;
    bool vsync = true;
};

class AppWindow {
  public:
    // None (and a logged reason) when neither a window nor a context can be made.
    static std::unique_ptr<AppWindow> open(const WindowOptions& options);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    bool offscreen() const { return options_.offscreen; }
    // Window size in window points (what mouse positions use).
    glm::ivec2 windowSize() const;
    // Framebuffer size in pixels (differs from windowSize on high-density screens).
    glm::ivec2 drawableSize() const;
    // The letterboxed picture inside the drawable: x, y, width, height, origin bottom-left.
    glm::ivec4 viewport() const;
    // What the renderer draws into this frame.
    FrameTarget frameTarget() const;
    // Shows the frame (swaps buffers); nothing offscreen.
    void present();

    // A point in window points (origin top-left) in reference pixels (origin bottom-left).
    glm::vec2 windowToReference(glm::vec2 windowPoint) const;
    // A point as a fraction of the window (0..1, origin top-left) in reference pixels.
    glm::vec2 normalizedToReference(glm::vec2 fraction) const;

    // The display's size (or the offscreen frame's) into the facts.
    void fillScreenFacts(DeviceFacts& facts) const;
    void setTitle(const std::string& title);

  private:
    explicit AppWindow(const WindowOptions& options);
    struct Native;
    WindowOptions options_;
    std::unique_ptr<Native> native_;
};

}  // namespace qv
