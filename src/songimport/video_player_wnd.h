#pragma once
// The window of a video level: its web page is hidden while a dialog covers it.

#include "ui/window.h"

namespace qv::game {

class VideoPlayerWnd : public Window<VideoPlayerWnd> {
  public:
    // Hides and pauses the web page, so no web view covers a dialog.
    void HidePage() { pageShown_ = false; }
    void ShowWebView() { pageShown_ = true; }
    bool pageShown() const { return pageShown_; }

  private:
    bool pageShown_ = true;
};

}  // namespace qv::game
