#include "services/register_services_components.h"

#include "platform/scene/component_registry.h"
#include "services/ads/ad_mediation_network.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"
#include "services/remote/cloud_suite.h"
#include "services/remote_data.h"

namespace qv::game {

void registerServicesComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::define<AnalyticHelper>("AnalyticHelper")
        .field("Debug", &AnalyticHelper::Debug)
        .enumField(
            "Channel", &AnalyticHelper::Channel,
            {{"Pelk", AnalyticHelper::CHANNEL::Pelk}, {"OTHER", AnalyticHelper::CHANNEL::OTHER}});
    ComponentRegistry::define<RemoteData>("RemoteData");
    ComponentRegistry::define<CloudSuite>("CloudSuite");
    ComponentRegistry::define<AdMediationNetwork>("AdMediationNetwork");
    ComponentRegistry::define<AdsManager>("AdsManager")
        .reference<AdNetwork>("mAdNetwork", &AdsManager::mAdNetwork);
}

}  // namespace qv::game
