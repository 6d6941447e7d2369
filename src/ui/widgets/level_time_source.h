#pragma once
// The running level's song time, which the frame-rate meter puts beside a
// slow frame. The level registers it at start-up (core/provided.h).

#include <optional>

namespace qv::game {

class LevelTimeSource {
  public:
    static constexpr const char* kName = "LevelTimeSource";
    virtual ~LevelTimeSource() = default;
    // Seconds into the running level's song; none outside a level.
    virtual std::optional<float> passedTime() const = 0;
};

}  // namespace qv::game
