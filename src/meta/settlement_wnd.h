#pragma once
// The results window. So far only what the facade asks of it.

#include "ui/window.h"

namespace qv::game {

class SettlementWnd : public Window<SettlementWnd> {
  public:
    // Fades the results window out and closes it.
    void XFadeClose() { FadeClose(true); }
};

}  // namespace qv::game
