/*
 * Gives tests windows that are steered and observed through their class, without an instance at
 * hand. CountingWnd takes the final class as its parameter, so each window class has its own
 * counters and switches and opening one leaves the others' counts alone. These statics outlive a
 * test, so resetWindows has to run before a test that relies on them.
 */
#pragma once
// Small window classes for the tests: they count their hooks and take their
// style, layer and activity from statics the test sets before opening.

#include <string>
#include <vector>

#include "ui/common/returnable.h"
#include "ui/window.h"

namespace qv::game::test {

// Each flag holds what Visible() gave inside the latest OnShow or OnHide; the starting values
// stand until that hook first runs.
struct Calls {
    int open = 0, close = 0, show = 0, hide = 0, active = 0, deactive = 0;
    bool visibleAtShow = false, visibleAtHide = true;
};

template <class Self>
class CountingWnd : public Window<Self> {
  public:
    static inline Calls calls;
    static inline int style = 0;
    static inline ECanvasLayer layer = ECanvasLayer::SubWindow;
    static inline bool mayBeActive = true;
    static inline bool vetoClose = false;
    static void reset() {
        calls = {};
        style = 0;
        layer = ECanvasLayer::SubWindow;
        mayBeActive = true;
        vetoClose = false;
    }

    ECanvasLayer CanvasLayer() const override { return layer; }
    bool CanBeActiveWindow() const override { return mayBeActive; }

  protected:
    bool OnOpen() override {
        ++calls.open;
        // Added to the style the window already has, so 0 changes nothing.
        this->WinStyle() = this->WinStyle() + style;
        return true;
    }
    bool OnClose() override {
        ++calls.close;
        // The call is counted before the veto, so a refused close still raises the count.
        if (vetoClose) this->CancelClose();
        return true;
    }
    bool OnShow() override {
        ++calls.show;
        calls.visibleAtShow = this->Visible();
        return true;
    }
    bool OnHide() override {
        ++calls.hide;
        calls.visibleAtHide = this->Visible();
        return true;
    }
    void OnActive() override {
        ++calls.active;
        WindowBase::OnActive();
    }
    void OnDeactive() override {
        ++calls.deactive;
        WindowBase::OnDeactive();
    }
};

class AlphaWnd : public CountingWnd<AlphaWnd> {};
class BetaWnd : public CountingWnd<BetaWnd> {};
class GammaWnd : public CountingWnd<GammaWnd> {};
class BackWnd : public CountingWnd<BackWnd>, public IReturnable {
  public:
    static inline int returns = 0;
    void OnReturnClick() override { ++returns; }
};

inline void resetWindows() {
    AlphaWnd::reset();
    BetaWnd::reset();
    GammaWnd::reset();
    BackWnd::reset();
    // This counter belongs to BackWnd itself; the inherited reset() does not touch it.
    BackWnd::returns = 0;
}

}  // namespace qv::game::test
