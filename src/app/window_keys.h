#pragma once
// The keyboard of a desktop window. While a text field has the focus the
// host types into it: typed text and its editing keys reach the field the
// same way as the driver's typing (the event system's selected object).
// Escape is the back key: it taps the back button on show (the common one,
// else the active window's own), or the pause button in a running level
// with no other window open; anything else ignores it.

namespace qv {

class HostInput;
class World;

// Sets the host's text, editing-key and back callbacks to reach `world`.
void wireWindowKeys(HostInput& input, World& world);
// Once a frame: text input is on exactly while a text field has the focus.
void followTextFocus(HostInput& input, World& world);
// Escape: what it tapped, or false when there was nothing to go back from.
bool pressBackKey(World& world);

}  // namespace qv
