/*
 * Turns short text commands into calls on four sample windows and keeps a label showing the state
 * of the window system. A tap on a ShowcaseButton passes its command to runShowcaseCommand, which
 * finds the window by name in a fixed table and then runs the verb. WindowShowcase prepares the UI
 * root and opens the home window, then reads WindowManager on each step to refresh the label.
 */
#include "ui/showcase/window_showcase.h"

#include <functional>
#include <map>

#include "core/game_log.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "ui/event_trigger_listener.h"
#include "ui/ui_root.h"
#include "ui/ui_templates.h"
#include "ui/window_manager.h"

namespace qv::game {
namespace {

// The window's type is hidden behind plain callables, so windows of different classes fit in one
// map.
struct WindowCommands {
    std::function<void()> open, close, show, hide;
};

// Opening and showing go straight to Instance(), while closing and hiding ask Exist() first, so
// they do nothing for a window that is not there.
template <class T>
WindowCommands commandsOf() {
    return {[] { T::Instance()->Open(); },
            [] {
                if (T::Exist()) T::Instance()->Close();
            },
            [] { T::Instance()->Show(); },
            [] {
                if (T::Exist()) T::Instance()->Hide();
            }};
}

// Built on the first call and kept. std::less<> lets find() take a string_view without making a
// std::string. A new window needs an entry here before commands can reach it.
const std::map<std::string, WindowCommands, std::less<>>& showcaseWindows() {
    static const std::map<std::string, WindowCommands, std::less<>> windows = {
        {"ShowcaseHomeWnd", commandsOf<ShowcaseHomeWnd>()},
        {"ShowcasePanelWnd", commandsOf<ShowcasePanelWnd>()},
        {"ShowcaseSheetWnd", commandsOf<ShowcaseSheetWnd>()},
        {"ShowcaseDialogWnd", commandsOf<ShowcaseDialogWnd>()}};
    return windows;
}

}  // namespace

bool ShowcaseHomeWnd::OnOpen() {
    // The flags are added to the style the window already has, not put in its place.
    WinStyle() = WinStyle() + (WindowStyle::ShowResources | WindowStyle::MainMenu);
    return true;
}

bool ShowcasePanelWnd::OnOpen() {
    // Return goes with the IReturnable base, whose OnReturnClick closes this window.
    WinStyle() =
        WinStyle() + (WindowStyle::KeepOriginal | WindowStyle::Background | WindowStyle::Return);
    return true;
}

bool ShowcaseSheetWnd::OnOpen() {
    WinStyle() = WinStyle() + (WindowStyle::Background | WindowStyle::HideResources);
    return true;
}

bool ShowcaseDialogWnd::OnOpen() {
    WinStyle() = WinStyle() + (WindowStyle::KeepOriginal | WindowStyle::Background);
    return true;
}

// "open ShowcasePanelWnd" splits into the verb "open" and the window's name. The window is looked
// up before the verb, so an unknown name is logged and nothing runs.
bool runShowcaseCommand(std::string_view command) {
    auto space = command.find(' ');
    // Without a space, find() gives npos and substr takes the whole command as the verb. Only the
    // first space splits; later ones stay in the name.
    std::string_view verb = command.substr(0, space);
    std::string_view name = space == std::string_view::npos ? "" : command.substr(space + 1);
    auto it = showcaseWindows().find(name);
    if (it == showcaseWindows().end()) {
        GameLog::Warn("Showcase: no window '{0}'", std::string(name));
        return false;
    }
    const WindowCommands& w = it->second;
    if (verb == "open")
        w.open();
    else if (verb == "close")
        w.close();
    else if (verb == "show")
        w.show();
    else if (verb == "hide")
        w.hide();
    else
        return false;
    return true;
}

void ShowcaseButton::onCreate() {
    // The handler keeps its own copy of the command, so changing the field after creation has no
    // effect on taps.
    EventTriggerListener::Get(object()).onPointerClick = [cmd = command](PointerEventData&) {
        runShowcaseCommand(cmd);
    };
}

// Only the command is copied; the tap handler is not, as onCreate binds it for each component.
std::unique_ptr<Component> ShowcaseButton::clone() const {
    auto c = std::make_unique<ShowcaseButton>();
    c->command = command;
    return c;
}

void WindowShowcase::onStart() {
    UIRoot* root = UIRoot::Instance();
    if (!root) return;
    // The theme gradient stands behind every window, on the Main canvas.
    if (auto background = loadUiTemplate("common/theme_background"))
        if (Object* made = instantiateUi(*background, root->RootLayer(ECanvasLayer::Main)))
            made->setAsFirstSibling();
    // The common items are made once and come before the home window, whose style asks for the
    // currency bar and the main menu.
    if (!root->CommonComponentExists()) root->CreateCommonComponent();
    root->AddMessageListener();
    ShowcaseHomeWnd::Instance()->Open();
}

void WindowShowcase::onStep() {
    // Also covers the case where onStart found no UI root and opened nothing.
    if (!ShowcaseHomeWnd::Exist()) return;
    Object* label = ShowcaseHomeWnd::Instance()->Control("ActiveLabel");
    Text* text = label ? label->getComponent<Text>() : nullptr;
    if (!text) return;
    auto active = WindowManager::ActiveWindow();
    std::string name = active ? active->PrefabName() : "none";
    std::string shown =
        "Active: " + name + "   Open: " + std::to_string(WindowManager::AllWindows().size());
    // The text is built on every step but written only when it differs, so an unchanged label is
    // left alone.
    if (text->text != shown) text->text = shown;
}

// There are no fields to carry over, so a new object is a full copy.
std::unique_ptr<Component> WindowShowcase::clone() const {
    return std::make_unique<WindowShowcase>();
}

void registerWindowShowcase() {
    ComponentRegistry::define<ShowcaseButton>("ShowcaseButton")
        .field("command", &ShowcaseButton::command);
    ComponentRegistry::define<WindowShowcase>("WindowShowcase");
}

}  // namespace qv::game
