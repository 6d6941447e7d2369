/*
 * Puts RateUsWnd behind the RateUsWindow interface, so a caller can open it without knowing its
 * class; every Open() goes through GlobalFunc::OpenWnd.
 */
#include "flow/rate_us_window_provider.h"

#include <memory>

#include "core/provided.h"
#include "flow/global_func.h"
#include "meta/rateus/rate_us_wnd.h"
#include "songlist/library/rate_us_window.h"

namespace qv::game {
namespace {

class RateUsWndWindow : public RateUsWindow {
  public:
    void Open() override { GlobalFunc::OpenWnd<RateUsWnd>(); }
};

}  // namespace

void ProvideRateUsWindow() {
    provide<RateUsWindow>(std::make_shared<RateUsWndWindow>());
}

}  // namespace qv::game
