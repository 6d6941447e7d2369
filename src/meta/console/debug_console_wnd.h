#pragma once
// The older debug console: the same text field and three buttons, a shorter
// command list and no song list. Nothing in the game opens it.

#include <vector>

#include "meta/console/console_command.h"
#include "ui/window.h"

namespace qv::game {

class DebugConsoleWnd : public Window<DebugConsoleWnd> {
  public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    void ConsoleClick();

  protected:
    bool OnOpen() override;

  private:
    std::vector<ConsoleCommand> mCommands;
};

}  // namespace qv::game
