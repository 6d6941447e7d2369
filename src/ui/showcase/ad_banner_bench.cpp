/*
 * Wires a test button to the banner service. On creation the component places itself on the UI if
 * it has no parent, then binds the "Load" button below it. A tap asks AdBanner for a banner and
 * hands it to the view, or starts caching when none is available.
 */
#include "ui/showcase/ad_banner_bench.h"

#include "platform/canvas/button.h"
#include "platform/scene/object.h"
#include "services/promo/ad_banner.h"
#include "ui/ui_control.h"
#include "ui/ui_root.h"

namespace qv::game {

void AdBannerTest::onCreate() {
    // Made alone (not inside a window), the bench stands on the topmost canvas.
    if (!object().parent())
        if (UIRoot* root = UIRoot::Instance())
            if (Object* top = root->object().find("Guild/SafeArea")) {
                object().setParent(top, false);
                AdoptUiLayer(object());
            }
    if (Object* load = object().find("Load"))
        if (auto* b = load->getComponent<Button>()) {
            // The handler holds a Ref rather than a bare pointer and checks it, so a tap finds
            // null once the component is gone.
            Ref<AdBannerTest> self(this);
            b->onClick.add(CallbackOwner(*this), [self] {
                if (AdBannerTest* t = self.get()) t->OnClickLoadBanner();
            });
        }
}

void AdBannerTest::OnClickLoadBanner() {
    AdBannerItem* view = bannerItem.get();
    AdBanner* banner = view ? AdBanner::Instance() : nullptr;
    if (!banner) return;
    if (!banner->IsAvailable()) {
        // This tap shows nothing; a later one shows the banner once it is available.
        banner->CacheBanner();
        return;
    }
    if (auto next = banner->PopBanner()) view->InitBanner(*next);
}

std::unique_ptr<Component> AdBannerTest::clone() const {
    return std::make_unique<AdBannerTest>();
}

}  // namespace qv::game
