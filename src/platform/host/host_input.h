#pragma once
// The window's events as the game wants them. The mouse is a finger; Left or
// Z and Right or X are lane fingers on the two screen halves (they never hit
// UI); the wheel scrolls; any other key reaches the game only when debugKeys
// is on. Losing focus or being minimised pauses the app, coming back resumes.

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/host/touch_tracker.h"

namespace qv {

class AppWindow;
class TouchInput;

struct KeyEvent {
    std::string name;  // the key's name ("A", "F1", "Backspace", "Return")
    bool down = true;
    bool repeat = false;
};

struct HostCallbacks {
    std::function<void(const KeyEvent&)> debugKey;  // only while debugKeys is on
    std::function<void(bool paused)> pause;         // focus lost or minimised; and back
    std::function<void()> quit;                     // the window was closed
    std::function<void()> back;                     // Escape, or a device's back key
    // While text input is on: typed text (UTF-8) and editing keys
    // (Backspace, Delete, Return, Left, Right, Home, End, Tab).
    std::function<void(std::string_view utf8)> text;
    std::function<void(const KeyEvent&)> editKey;
};

class HostInput {
  public:
    explicit HostInput(const AppWindow& window) : window_(&window) {}

    HostCallbacks callbacks;
    bool debugKeys = false;
    // Reference pixels a wheel notch scrolls.
    float scrollStep = 120;

    // Text fields take the keyboard: lane keys type instead of pressing.
    void setTextInput(bool on);
    bool textInput() const { return textInput_; }

    // Takes every pending window event.
    void poll();
    // This frame's touches and scroll into the world's touch input.
    void fill(TouchInput& input);

    bool quitRequested() const { return quit_; }
    bool paused() const { return !focused_ || minimised_; }
    TouchTracker& tracker() { return tracker_; }

  private:
    void setFocus(bool focused, bool minimised);
    void lane(Lane lane, int key, bool down);

    const AppWindow* window_;
    TouchTracker tracker_;
    bool textInput_ = false;
    bool quit_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool mouseHeld_ = false;
    glm::vec2 mouse_{0};  // reference pixels
    glm::vec2 scroll_{0};
    // Keys holding each lane down (a lane stays down while any of its keys is).
    int laneKeys_[2][2] = {{0, 0}, {0, 0}};
};

}  // namespace qv
