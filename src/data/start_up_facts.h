#pragma once
// What the game's start-up keeps of this run, for the saved state's readers:
// the start-up (flow) registers it when the game starts (core/provided.h).

namespace qv::game {

class StartUpFacts {
  public:
    static constexpr const char* kName = "StartUpFacts";
    virtual ~StartUpFacts() = default;
    // Foreground seconds of this run, the current stretch included (0 before
    // start-up began).
    virtual float PlayDuration() const = 0;
    // The game had been started before this run (false before start-up began).
    virtual bool IsNoFirstGame() const = 0;
};

}  // namespace qv::game
