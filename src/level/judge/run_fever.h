#pragma once
// The fever gauge and the fever. Each Perfect's spark that reaches the gauge
// fills it by one, up to Fever_Need_Perfect_Num; a full gauge starts a fever
// that runs for Fever_Time seconds of play (the run's clock, so a pause
// holds it) and ends with the gauge empty. The first-run tutorial has no
// gauge.
//
// The gauge is told on the "Level" bus as "LevelFeverRate" (a FeverGaugeNow,
// percent); a fever's start and end come out as the run's FeverStarted and
// FeverEnded events, and the buffs hear Fever_Start and Fever_End.

namespace qv::game {

class RunFever {
  public:
    int gauge() const { return gauge_; }
    bool running() const { return running_; }
    // s of play until the running fever ends.
    float timeLeft() const { return timeLeft_; }

    // The gauge moved by `delta` Perfects; a full gauge starts a fever
    // unless one runs.
    void fill(int delta);
    // A fever of Fever_Time s starts now.
    void start();
    // Moves a running fever on by `dt` s of play; it ends when its time is up.
    void advance(float dt);
    // Ends a running fever before its time (revive, the last note passed).
    void close();
    // The gauge empties and no fever runs.
    void clear();
    // A run's start: no gauge, no fever, without telling anyone.
    void reset();
    // The run's end: no fever runs; the gauge stays as it was.
    void halt();
    // A fever staged for `seconds` s, for tests that need one running.
    void stageRunning(float seconds);

  private:
    int gauge_ = 0;
    bool running_ = false;
    float timeLeft_ = 0;
};

}  // namespace qv::game
