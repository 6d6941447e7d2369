/*
 * Puts SettlementWnd behind ResultsWindow, so a run can open, query and close its results without
 * knowing the window's class. The adapter keeps no state: IsOpen() tells whether the window
 * exists, not whether it is visible.
 */
#include "flow/results_window_provider.h"

#include <memory>

#include "core/provided.h"
#include "flow/global_func.h"
#include "level/run/results_window.h"
#include "meta/settlement/settlement_wnd.h"

namespace qv::game {
namespace {

class SettlementResults : public ResultsWindow {
  public:
    void Open() override { GlobalFunc::OpenWnd<SettlementWnd>(); }
    bool IsOpen() const override { return SettlementWnd::Exist(); }
    void Close() override {
        if (SettlementWnd::Exist()) SettlementWnd::Instance()->Close();
    }
    // Ends in XFadeClose() instead of Close(); without a window, both calls do nothing.
    void FadeClose() override {
        if (SettlementWnd::Exist()) SettlementWnd::Instance()->XFadeClose();
    }
};

}  // namespace

void ProvideResultsWindow() {
    provide<ResultsWindow>(std::make_shared<SettlementResults>());
}

}  // namespace qv::game
