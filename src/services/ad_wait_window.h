#pragma once
// The wait shown while a rewarded ad is still loading, with its countdown.
// The window lives in the meta part above the services, which registers its
// AdWaitWindow at start-up (core/provided.h).

namespace qv::game {

class AdWaitWindow {
  public:
    static constexpr const char* kName = "AdWaitWindow";
    virtual ~AdWaitWindow() = default;
    // Opens (or shows) the window and starts its countdown of `seconds`.
    virtual void Show(float seconds) = 0;
    // True when the window does not exist or is due.
    virtual bool NeedClose() const = 0;
    // Marks the window due and closes it, when it exists.
    virtual void SetClose() = 0;
};

}  // namespace qv::game
