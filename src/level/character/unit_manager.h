#pragma once
// The registry of the level's units, in order of registration, and the
// player among them. It outlives levels: a destroyed character unregisters,
// so the next level's character becomes the player.

#include <vector>

#include "core/singleton.h"

namespace qv::game {

class Player;
class Unit;

class UnitManager : public Singleton<UnitManager> {
  public:
    void Add(Unit& unit);
    void Destroy(Unit& unit);
    // Drops the units whose UnitInfo is gone.
    void CleanEmptyObject();
    // Drops every unit but the player's kind, calling OnDestroy first.
    void DestroyAll();
    void Reset();
    // Drops a unit that is going away without its destroy callbacks.
    void Forget(Unit& unit);

    const std::vector<Unit*>& UnitInfos() const { return mUnitInfos; }
    int Count() const { return static_cast<int>(mUnitInfos.size()); }
    Player* GetPlayer() const { return mPlayer; }
    void SetPlayer(Player* player) { mPlayer = player; }

  private:
    friend class GameContext;
    UnitManager() = default;

    std::vector<Unit*> mUnitInfos;  // not owned: each UnitInfo owns its unit
    Player* mPlayer = nullptr;
};

}  // namespace qv::game
