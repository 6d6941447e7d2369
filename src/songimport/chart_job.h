#pragma once
// The outcome of one import's chart generation. Every import has its own:
// a refused, failed or cancelled generation never releases a later import,
// and a later import never records an earlier one's chart.

#include <cstddef>
#include <string>

namespace qv::game {

struct ChartJob {
    enum class State {
        Pending,    // analysing or generating
        Written,    // the chart file is on disk
        Refused,    // no chart: `hint` tells the player why
        Cancelled,  // a newer clip, or the library closed
    };
    State state = State::Pending;
    std::string hint;      // a text key, for Refused
    std::string noteName;  // the chart's name (the clip's name)
    std::size_t rows = 0;  // rows written

    bool done() const { return state != State::Pending; }
};

}  // namespace qv::game
