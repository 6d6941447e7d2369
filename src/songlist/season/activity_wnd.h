#pragma once
// The seasonal activity page: only its style (currency bar, backdrop and
// bottom menu) so far.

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
