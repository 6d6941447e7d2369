#pragma once
// A window that handles the common back button while it is the active window.

namespace qv::game {

class IReturnable {
  public:
    virtual ~IReturnable() = default;
    virtual void OnReturnClick() = 0;
};

}  // namespace qv::game
