/*
 * Adapts the ad windows to the interfaces the ad services ask for, so that those services need not
 * know the window classes. The adapters hold no state: their calls go to the window's single
 * instance, and ProvideAdWindows registers one of each.
 */
#include "meta/ads/ad_windows_provider.h"

#include <memory>

#include "core/provided.h"
#include "meta/ads/ad_wating_wnd.h"
#include "meta/ads/house_ad_wnd.h"
#include "meta/ads/house_banner_wnd.h"
#include "platform/scene/object.h"
#include "services/ad_wait_window.h"
#include "services/sdk/house_ads.h"

namespace qv::game {
namespace {

class HouseAdWindows : public HouseAds {
  public:
    bool Showing() const override { return HouseAdWnd::Exist(); }
    void Play(HouseAdHandlers handlers, float seconds, HouseAdKind kind) override {
        HouseAdWnd::Play(std::move(handlers), seconds, kind);
    }
    void LeaveApp(bool away) override { HouseAdWnd::LeaveApp(away); }

    void ShowBanner(std::function<void()> onClicked) override {
        auto window = HouseBannerWnd::Instance();
        // Set on every call, before the window is opened or shown again, so a banner that is
        // already up reports taps to the newest handler.
        window->onClicked = std::move(onClicked);
        if (!Window<HouseBannerWnd>::Exist())
            window->OpenWithOutSign();
        else if (Object* o = window->WndObject())
            o->setActive(true);
    }
    // Only deactivates the object. The window still exists, so a later ShowBanner activates it
    // again instead of opening it.
    void HideBanner() override {
        if (!Window<HouseBannerWnd>::Exist()) return;
        if (Object* o = HouseBannerWnd::Instance()->WndObject()) o->setActive(false);
    }
    void CloseBanner() override {
        if (Window<HouseBannerWnd>::Exist()) HouseBannerWnd::Instance()->Close();
    }
};

class AdWatingWindow : public AdWaitWindow {
  public:
    void Show(float seconds) override { AdWatingWnd::Show(seconds); }
    bool NeedClose() const override { return AdWatingWnd::NeedClose(); }
    void SetClose() override { AdWatingWnd::SetClose(); }
};

}  // namespace

void ProvideAdWindows() {
    provide<AdWaitWindow>(std::make_shared<AdWatingWindow>());
    provide<HouseAds>(std::make_shared<HouseAdWindows>());
}

}  // namespace qv::game
