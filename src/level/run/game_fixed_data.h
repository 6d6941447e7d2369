#pragma once
// Facts of the chart in play that the score and the HUD read: where the three
// stars sit on the progress bar and the song time that ends the bar.

#include <array>

namespace qv::game {

struct GameFixedData {
    float lastStarTime = 0;                   // song time that ends the progress bar, s
    int AllBeatNoteNum = 0;                   // beats of the chart in play
    std::array<float, 3> starValue{0, 0, 0};  // progress fractions of the three stars
};

}  // namespace qv::game
