#pragma once
// The common items the UI root places above every window: the currency bar,
// the main menu and the guide layer's language widget. They belong to the
// home screens above the UI; the UI knows them by these faces, and the home
// screens register their maker at start-up (core/provided.h).

#include <memory>

#include "ui/ui_item.h"

namespace qv {
class Object;
}

namespace qv::game {

class IWindow;

// The currency bar as a window's style shows it.
class CurrencyBarItem : public UIItem {
  public:
    // Shows or hides the avatar.
    virtual void ShowProfile(bool show) = 0;
    // Subscribes the bar to "UpdateResource" on "UI".
    virtual void AddMessageListener() = 0;
};

// The main menu as a window's style shows it.
class MainMenuItem : public UIItem {
  public:
    // The window a page switch closes first.
    virtual void SetActivityWindow(std::shared_ptr<IWindow> window) = 0;
};

// Makes the common items under their parents; the UI root asks once a game.
class CommonItemMaker {
  public:
    static constexpr const char* kName = "CommonItemMaker";
    virtual ~CommonItemMaker() = default;
    virtual std::shared_ptr<CurrencyBarItem> MakeCurrencyBar(Object* parent) = 0;
    virtual std::shared_ptr<MainMenuItem> MakeMainMenu(Object* parent) = 0;
    virtual std::shared_ptr<UIItem> MakeLanguageWidget(Object* parent) = 0;
};

}  // namespace qv::game
