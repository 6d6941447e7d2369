#pragma once
// The results screen that follows a finished run, as the run and the
// pre-level windows see it. The screen lives in the meta part above the
// level, which registers its ResultsWindow at start-up (core/provided.h).

namespace qv::game {

class ResultsWindow {
  public:
    static constexpr const char* kName = "ResultsWindow";
    virtual ~ResultsWindow() = default;
    // Opens the screen, or shows it again when it is open.
    virtual void Open() = 0;
    virtual bool IsOpen() const = 0;
    // Closes the open screen at once, or with its fade; nothing when closed.
    virtual void Close() = 0;
    virtual void FadeClose() = 0;
};

}  // namespace qv::game
