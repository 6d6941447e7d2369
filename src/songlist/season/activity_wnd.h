#pragma once
// The seasonal activity page: a page with the currency bar, the backdrop and
// the bottom menu, and no behaviour of its own.

#include "ui/window.h"

namespace qv::game {

class ActivityWnd : public Window<ActivityWnd> {
  protected:
    bool OnOpen() override {
        mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::Background +
                       WindowStyle::MainMenu;
        return WindowBase::OnOpen();
    }
};

}  // namespace qv::game
