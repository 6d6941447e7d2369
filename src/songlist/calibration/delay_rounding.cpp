#include "songlist/calibration/delay_rounding.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

namespace qv::game::calibration {

double CutToHundredths(double d) {
    const double nudged = d > 0 ? d + 0.001 : d - 0.001;
    return std::trunc(nudged * 100) / 100;
}

float CutToHundredths(float d) {
    const float nudged = d > 0 ? d + 0.001f : d - 0.001f;
    return std::trunc(nudged * 100.0f) / 100.0f;
}

std::string FormatDelay(double seconds) {
    // Whole hundredths first, so that every digit before the point is kept
    // and the last one never rounds up to a different delay than the one saved.
    const long long hundredths = std::llround(std::fabs(seconds) * 100);
    const char sign = seconds < 0 && hundredths != 0 ? '-' : '+';
    return fmt::format("{}{}.{:02}s", sign, hundredths / 100, hundredths % 100);
}

int DelayToMilliseconds(float seconds) {
    if (std::isnan(seconds)) return 0;
    const double ms = std::round(static_cast<double>(seconds) * 1000);
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (ms < lo) return std::numeric_limits<int>::min();
    if (ms > hi) return std::numeric_limits<int>::max();
    return static_cast<int>(ms);
}

}  // namespace qv::game::calibration
