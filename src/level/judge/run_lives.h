#pragma once
// The lives of a run: how many are left of how many at full health. A miss
// takes one, a bomb all of them; a revive gives one back, and the reward ad
// before a run raises the total above the song's own.
//
// Every change is told on the "Level" bus as "LevelReduceHp" ("lives/total",
// a LivesText) for listeners outside the level; a loss also comes out as the
// run's LifeLost event, which ends the run at none left.

namespace qv::game {

class RunLives {
  public:
    int left() const { return left_; }
    int total() const { return total_; }

    // A fresh run with `lives` at full health.
    void reset(int lives);
    // `num` lives left, or all of them for 0.
    void resume(int num);
    // The song's `songLives` and `extra` more at full health, all of them
    // left; a second reward starts from the song's lives again.
    void raiseTotal(int songLives, int extra);
    // One life, or all of them (`all`, a bomb); true when none is left.
    // While lives remain the HUD strikes the judgement ("BuffMissToNormal").
    bool lose(bool all);

  private:
    void tell() const;

    int left_ = 1;
    int total_ = 1;
};

}  // namespace qv::game
