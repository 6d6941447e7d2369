#pragma once
// One beat found by the beat tracker.

#include <cstdint>

namespace qv::game {

struct Beat {
    float length = 0;        // frames to the next beat
    float bpm = 0;           // running mode of the rounded tempo, beats per minute
    std::int32_t index = 0;  // the beat's analysis frame
};

}  // namespace qv::game
