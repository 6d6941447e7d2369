#include "level/hud/progress_mark_spread.h"

#include <algorithm>
#include <numeric>

namespace qv::game {

std::array<float, 3> SpreadProgressMarks(const std::array<float, 3>& shares, float width,
                                         float minGap) {
    constexpr std::size_t n = 3;
    // Marks in the order they stand on the bar (charts give them in order,
    // but a mark's index must keep its own centre whatever the order).
    std::array<std::size_t, n> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return shares[a] < shares[b]; });
    std::array<float, n> along{};
    if (width <= minGap * static_cast<float>(n - 1)) {
        for (std::size_t k = 0; k < n; ++k) along[k] = width * static_cast<float>(k) / (n - 1);
    } else {
        for (std::size_t k = 0; k < n; ++k)
            along[k] = std::clamp(shares[order[k]], 0.0f, 1.0f) * width;
        for (std::size_t k = 1; k < n; ++k) along[k] = std::max(along[k], along[k - 1] + minGap);
        along[n - 1] = std::min(along[n - 1], width);
        for (std::size_t k = n - 1; k-- > 0;) along[k] = std::min(along[k], along[k + 1] - minGap);
    }
    std::array<float, n> x{};
    for (std::size_t k = 0; k < n; ++k) x[order[k]] = along[k];
    return x;
}

}  // namespace qv::game
