/*
 * Drains SDL's event queue into a TouchTracker, which holds touches until the next frame, and into
 * callbacks that run at once for typing, back, pause and quit. poll() comes first in a frame and
 * fill() after it, handing over the touches and the wheel travel summed since the last fill().
 * Mouse, finger and lane key events share the tracker but use separate ids. Turning on text input
 * or pausing also clears the lane key flags, so that they agree with the tracker again.
 */
#include "platform/host/host_input.h"

#include <SDL2/SDL.h>

#include "platform/host/app_window.h"
#include "platform/scene/touch_input.h"

namespace qv {
namespace {

// Keys that type no character but still matter to a text field. Characters themselves arrive as
// SDL_TEXTINPUT events.
bool isEditKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE:
        case SDLK_DELETE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_HOME:
        case SDLK_END:
        case SDLK_TAB:
            return true;
        default:
            return false;
    }
}

}  // namespace

void HostInput::setTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    if (on) {
        // Lane fingers held when a text field takes the keyboard are let go.
        for (Lane l : {Lane::Left, Lane::Right})
            if (tracker_.held(TouchTracker::laneId(l))) tracker_.laneUp(l);
        // While text input is on, poll() sends no key release to lane(), so a flag left at 1 would
        // stay set and swallow the next press.
        laneKeys_[0][0] = laneKeys_[0][1] = laneKeys_[1][0] = laneKeys_[1][1] = 0;
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Two flags feed one paused state, and the callback runs only when that state changes. Losing
// focus and then being minimised pauses once; being restored without focus stays paused until
// focus returns.
void HostInput::setFocus(bool focused, bool minimised) {
    bool was = paused();
    focused_ = focused;
    minimised_ = minimised;
    if (paused() == was) return;
    if (paused()) {
        tracker_.cancelAll();
        // The tracker has just cancelled the mouse touch, so the button's later motion and release
        // must not reach it.
        mouseHeld_ = false;
        laneKeys_[0][0] = laneKeys_[0][1] = laneKeys_[1][0] = laneKeys_[1][1] = 0;
    }
    if (callbacks.pause) callbacks.pause(paused());
}

// Key 0 is the arrow and key 1 the letter. With Left down, Z down, Left up, Z up, the tracker gets
// one laneDown at the first event and one laneUp at the last. A release whose flag was already
// cleared changes nothing.
void HostInput::lane(Lane which, int key, bool down) {
    int(&keys)[2] = laneKeys_[which == Lane::Left ? 0 : 1];
    bool before = keys[0] || keys[1];
    keys[key] = down ? 1 : 0;
    bool after = keys[0] || keys[1];
    if (!before && after) tracker_.laneDown(which);
    if (before && !after) tracker_.laneUp(which);
}

void HostInput::poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                if (callbacks.quit) callbacks.quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        setFocus(false, minimised_);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        setFocus(true, minimised_);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        setFocus(focused_, true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        setFocus(focused_, false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events under this id; taking them would make
                // one finger two touches.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                mouse_ = window_->windowToReference({e.button.x, e.button.y});
                mouseHeld_ = true;
                tracker_.down(TouchTracker::kMouseId, mouse_);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                // The position is kept without a button held too, because fill() passes it on
                // every frame.
                mouse_ = window_->windowToReference({e.motion.x, e.motion.y});
                if (mouseHeld_) tracker_.move(TouchTracker::kMouseId, mouse_);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                mouse_ = window_->windowToReference({e.button.x, e.button.y});
                if (mouseHeld_) tracker_.up(TouchTracker::kMouseId, mouse_);
                mouseHeld_ = false;
                break;
            case SDL_MOUSEWHEEL: {
                // With scrollStep at 120, one notch of preciseY -1 adds 120 to scroll_.y. A
                // flipped wheel reports the same turn as +1, and the sign brings it back to 120.
                float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                // Wheel towards the user (negative y) moves the content up.
                scroll_ += glm::vec2(-e.wheel.preciseX, -e.wheel.preciseY) * sign * scrollStep;
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger ids are 64-bit in SDL. The remainder fits an int, and the offset keeps
                // finger 0 (id 10) apart from the mouse and the lanes.
                int id = TouchTracker::kFirstFingerId + static_cast<int>(e.tfinger.fingerId % 1000);
                glm::vec2 p = window_->normalizedToReference({e.tfinger.x, e.tfinger.y});
                if (e.type == SDL_FINGERDOWN) tracker_.down(id, p);
                if (e.type == SDL_FINGERMOTION) tracker_.move(id, p);
                if (e.type == SDL_FINGERUP) tracker_.up(id, p);
                break;
            }
            case SDL_TEXTINPUT:
                // The text lives in the event, which the next poll overwrites, so a receiver that
                // keeps it must copy it.
                if (textInput_ && callbacks.text) callbacks.text(e.text.text);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                SDL_Keycode k = e.key.keysym.sym;
                KeyEvent key{SDL_GetKeyName(k), down, e.key.repeat != 0};
                if (textInput_) {
                    // Releases and repeats are passed on as well, so a held Backspace can go on
                    // deleting; the receiver tells them apart by the event's flags.
                    if (isEditKey(k) && callbacks.editKey) callbacks.editKey(key);
                    if (k == SDLK_ESCAPE && down && !key.repeat && callbacks.back) callbacks.back();
                    break;
                }
                // Key repeat says nothing new about a held lane, and would fire back again and
                // again.
                if (key.repeat) break;
                if (k == SDLK_LEFT || k == SDLK_z) {
                    lane(Lane::Left, k == SDLK_LEFT ? 0 : 1, down);
                } else if (k == SDLK_RIGHT || k == SDLK_x) {
                    lane(Lane::Right, k == SDLK_RIGHT ? 0 : 1, down);
                } else if ((k == SDLK_ESCAPE || k == SDLK_AC_BACK) && down) {
                    if (callbacks.back) callbacks.back();
                } else if (debugKeys && callbacks.debugKey) {
                    callbacks.debugKey(key);
                }
                break;
            }
            default:
                break;
        }
    }
}

void HostInput::fill(TouchInput& input) {
    // Scroll is a sum and is cleared once handed over, or the same wheel turn would scroll again
    // next frame. The mouse position stays.
    input.setFrame(tracker_.nextFrame(), scroll_, mouse_);
    scroll_ = glm::vec2(0);
}

}  // namespace qv
