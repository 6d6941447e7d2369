/*
 * Lets the banner's backdrop be driven through an interface: Show opens the window the first time
 * and shows the existing one after that, and Hide does nothing while there is none.
 */
#include "meta/ads/banner_backdrop_provider.h"

#include <memory>

#include "core/provided.h"
#include "meta/ads/banner_bg_wnd.h"
#include "services/banner_backdrop.h"
#include "ui/open_window.h"

namespace qv::game {
namespace {

class BannerBgBackdrop : public BannerBackdrop {
  public:
    void Show() override {
        if (Window<BannerBgWnd>::Exist())
            BannerBgWnd::Instance()->Show();
        else
            GlobalFunc::OpenWnd<BannerBgWnd>();
    }
    void Hide() override {
        if (Window<BannerBgWnd>::Exist()) BannerBgWnd::Instance()->Hide();
    }
};

}  // namespace

void ProvideBannerBackdrop() {
    provide<BannerBackdrop>(std::make_shared<BannerBgBackdrop>());
}

}  // namespace qv::game
