#pragma once
// The bottom menu of the home screens (template "ui/UIMainMenu"): songs, shop
// and settings. The three screens stay open side by side once made; the menu
// shows one by moving the others far off screen, so a switch keeps each
// page's state. Two taps on the songs button within half a second glide the
// library to its top. Made by the UI root under the Common canvas's
// "SafeArea" at start-up and shown above the windows whose style holds
// MainMenu.

#include <array>
#include <functional>
#include <memory>

#include "platform/scene/component_ref.h"
#include "ui/common_items.h"
#include "ui/open_window.h"
#include "ui/ui_item.h"

namespace qv {
class Toggle;
class ToggleGroup;
}  // namespace qv

namespace qv::game {

class IWindow;

class UIMainMenu : public MainMenuItem {
  public:
    enum class TOGGLETYPE { LEVEL = 0, SHOP = 1, SETTING = 2, NONE = 3 };
    static constexpr int kPages = 3;
    static constexpr float timeInteval = 0.5f;  // seconds between the taps of a double tap
    static constexpr float kAway = 100000;      // local x of a page that is not shown

    // How the menu reaches one page's window: opening it unregistered when it
    // is missing, and its window object. The songs page is the library; the
    // shop and settings windows hand theirs in with SetPage.
    struct Page {
        std::function<Object*()> open;  // opens it when missing; its window object
        std::function<Object*()> find;  // its window object when it is open
        std::function<void()> openWnd;  // opens it as a registered window
        float shownX = 0;               // the page's on-screen local x, in widths
    };

    std::string PrefabName() const override { return "UIMainMenu"; }

    // The songs button on, the others off, and its look.
    void SetInitData();
    // Toggle i on or off; nothing for i of 3 or more.
    void SetToggle(int i, bool on);
    void SetActivityWindow(std::shared_ptr<IWindow> window) override {
        mActivityWindow = std::move(window);
    }
    void SetPage(int index, Page page);
    // The UI root's menu, or none before start-up has made it.
    static UIMainMenu* Current();
    // Hands the current menu the page of window W, opened outside the window
    // registry and resting at shownX; `opened` runs when the page makes its
    // window. False while there is no menu yet.
    template <class W>
    static bool HandWindowPage(TOGGLETYPE type, float shownX, void (*opened)(W&) = nullptr) {
        UIMainMenu* bar = Current();
        if (!bar || !bar->SelfObject()) return false;
        Page page;
        page.open = [opened]() -> Object* {
            if (!W::Exist()) {
                auto window = W::Instance();
                window->OpenWithOutSign();
                if (opened) opened(*window);
            }
            return W::Exist() ? W::Instance()->WndObject() : nullptr;
        };
        page.find = []() -> Object* { return W::Exist() ? W::Instance()->WndObject() : nullptr; };
        page.openWnd = [] { GlobalFunc::OpenWnd<W>(); };
        page.shownX = shownX;
        bar->SetPage(static_cast<int>(type), std::move(page));
        return true;
    }
    // Shows page (a TOGGLETYPE value) by placing every page's window.
    void SetInitToggle(int page);
    TOGGLETYPE ToggleType() const { return mToggleType; }
    float ScreenWidth() const { return mScreenWidth; }

    // The songs button's tap: the second of two taps within timeInteval of
    // real time asks the library to go to its top.
    void OnSongsTapped();

    // Page switches as registered windows, in place of the side-by-side
    // pages: each closes the activity window, opens its page's window and
    // takes the window manager's active window as the new activity window.
    void UpdateShopModel();
    void UpdateSettingModel();
    void UpdateSongModel();
    void StayActive(bool on);
    void SetShopState() { mToggleType = TOGGLETYPE::NONE; }
    // Fades the object's canvas group to alpha 1 (on) or 0 (off).
    void FadeActive(Object* target, bool on);

    std::weak_ptr<IWindow> mActivityWindow;

  protected:
    bool Initialize() override;

  private:
    void onToggleChanged(bool isOn);
    void UpdateState(int index);
    void firstTap(int index);
    void switchModel(TOGGLETYPE type, const char* name);

    Ref<ToggleGroup> mToggleGroup;
    std::array<Ref<Toggle>, kPages> mToggles;
    std::array<Page, kPages> mPages;
    TOGGLETYPE mToggleType = TOGGLETYPE::NONE;
    float mScreenWidth = 1080;
    int count = 0;
    double lastTimeClick = 0;
};

}  // namespace qv::game
