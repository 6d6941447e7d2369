#pragma once
// Vibration as controller rumble: the first game controller plugged in
// rumbles for the given time. Without a controller nothing happens.

namespace qv::sdk {

// Opens the game-controller subsystem and the first controller; false when
// there is none (it is looked for again at the next call).
bool openRumble();
// Rumbles for `milliseconds`; false when no controller can rumble.
bool rumble(int milliseconds);

}  // namespace qv::sdk
