#pragma once
// A look at the window system on its own (template "ui/showcase/WindowShowcase"):
// a home window with the currency bar and the main menu, a panel over a dim
// backdrop with the back button, a sheet stacked on the Popup layer and a
// dialog on the MessageBox layer. Their buttons open, stack, hide and close
// them through ShowcaseButton, bound with EventTriggerListener.

#include <string>

#include "platform/scene/component.h"
#include "ui/common/returnable.h"
#include "ui/window.h"

namespace qv::game {

class ShowcaseHomeWnd : public Window<ShowcaseHomeWnd> {
  protected:
    bool OnOpen() override;
};

class ShowcasePanelWnd : public Window<ShowcasePanelWnd>, public IReturnable {
  public:
    void OnReturnClick() override { Close(); }

  protected:
    bool OnOpen() override;
};

class ShowcaseSheetWnd : public Window<ShowcaseSheetWnd> {
  public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

  protected:
    bool OnOpen() override;
};

class ShowcaseDialogWnd : public Window<ShowcaseDialogWnd> {
  public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    bool CanBeActiveWindow() const override { return false; }

  protected:
    bool OnOpen() override;
};

// Runs "open|close|show|hide <window class>" when its object is tapped.
class ShowcaseButton : public Component {
  public:
    std::string command;

    void onCreate() override;
    std::unique_ptr<Component> clone() const override;
};

// On the UI root of the showcase: makes the common items, opens the home
// window and keeps its "ActiveLabel" naming the active window.
class WindowShowcase : public Component {
  public:
    void onStart() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override;
};

// False (and a warning) for an unknown verb or window.
bool runShowcaseCommand(std::string_view command);
void registerWindowShowcase();

}  // namespace qv::game
