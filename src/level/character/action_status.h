#pragma once
// A marker kept for a unit by whatever acts on it; it carries only its owner.

namespace qv::game {

class Unit;

class ActionStatus {
  public:
    explicit ActionStatus(Unit& owner) : mOwner(&owner) {}
    Unit* Owner() const { return mOwner; }

  private:
    Unit* mOwner;  // not owned
};

}  // namespace qv::game
