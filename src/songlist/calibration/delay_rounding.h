#pragma once
// The arithmetic of the audio delay calibration: differences cut to
// hundredths of a second, the delay's text and the saved milliseconds.

#include <string>

namespace qv::game::calibration {

// d seconds cut to hundredths toward zero after a nudge of 0.001 s away from
// zero, so that values floating point cannot hold exactly (0.15) keep their
// last hundredth. The double form serves the delay, the float form the tap mark.
double CutToHundredths(double d);
float CutToHundredths(float d);

// The delay as the player reads it: a sign ("-" below 0, "+" otherwise),
// the seconds with exactly two decimals, then "s": -0.15s, +0.00s, +12.34s.
std::string FormatDelay(double seconds);

// The delay in whole milliseconds for the saved setting. The edited value is
// a 32-bit float on the hundredths, so it is rounded rather than truncated:
// 10.07 s is 10069.9996 ms as a float and must save as 10070.
int DelayToMilliseconds(float seconds);

}  // namespace qv::game::calibration
