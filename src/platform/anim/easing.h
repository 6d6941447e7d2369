#pragma once
// Easing curves for tweens: each maps progress 0..1 to an eased 0..1 that
// starts at exactly 0 and ends at exactly 1. Back overshoots and elastic rings
// past the ends in between.

#include <optional>
#include <string_view>

namespace qv {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Shape of the back and elastic curves. 0 means the usual default:
// back overshoot 1.70158 (about 10 %), elastic amplitude 1 and period 0.3
// (0.45 for InOut) of the tween's length.
struct EaseShape {
    float overshoot = 0;  // back: how far past the end it swings
    float amplitude = 0;  // elastic: peak height, at least 1
    float period = 0;     // elastic: ring period as a fraction of the tween
};

float ease(Ease curve, float t, const EaseShape& shape = {});

// "linear", "outQuad", "inOutBack"... (case-insensitive). nullopt for other names.
std::optional<Ease> parseEase(std::string_view name);
std::string_view easeName(Ease curve);

}  // namespace qv
