/*
 * Passes a show or hide on to the registered backdrop; while the banner loads, or with no backdrop
 * registered, the request is dropped, not postponed.
 */
#include "services/banner_backdrop.h"

#include "core/provided.h"
#include "services/ads_manager.h"

namespace qv::game::GlobalFunc {

void ShowBannerBg(bool show) {
    if (AdsManager::GetBannerStatus() == AdNetwork::BANNER_STATUS::LOADING) return;
    BannerBackdrop* backdrop = provided<BannerBackdrop>("ShowBannerBg");
    if (!backdrop) return;
    if (show)
        backdrop->Show();
    else
        backdrop->Hide();
}

}  // namespace qv::game::GlobalFunc
