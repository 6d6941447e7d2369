#pragma once
// Colour over a 0..1 span, from colour keys and alpha keys kept apart (a fade
// out needs no colour repeated). Between keys colours mix linearly; before
// the first and after the last key they hold. No keys: opaque white.

#include <vector>

#include "platform/base/color.h"

namespace qv {

class ColorGradient {
  public:
    struct ColorKey {
        float time;   // 0..1
        Color color;  // alpha ignored
    };
    struct AlphaKey {
        float time;  // 0..1
        float alpha;
    };

    ColorGradient() = default;
    ColorGradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);

    void setColorKeys(std::vector<ColorKey> keys);
    void setAlphaKeys(std::vector<AlphaKey> keys);
    const std::vector<ColorKey>& colorKeys() const { return colors_; }
    const std::vector<AlphaKey>& alphaKeys() const { return alphas_; }
    bool empty() const { return colors_.empty() && alphas_.empty(); }

    Color evaluate(float t) const;

  private:
    std::vector<ColorKey> colors_;  // by time
    std::vector<AlphaKey> alphas_;  // by time
};

}  // namespace qv
