#pragma once
// The window that asks for a rating, which the library offers now and then
// as it becomes active. It lives in the meta part above the song list, which
// registers its RateUsWindow at start-up (core/provided.h).

namespace qv::game {

class RateUsWindow {
  public:
    static constexpr const char* kName = "RateUsWindow";
    virtual ~RateUsWindow() = default;
    // Opens the window, or shows it again when it is open.
    virtual void Open() = 0;
};

}  // namespace qv::game
