/*
 * Hands out the outside services, building a local backend when an accessor finds its slot empty
 * and returning that same object afterwards. The holder is a singleton reached through the current
 * GameContext, so callers go through Instance rather than construct one.
 */
#include "services/sdk/service_backends.h"

#include "core/game_context.h"
#include "services/sdk/house_ad_mediation.h"
#include "services/sdk/local_cloud_suite.h"

namespace qv::game {

ServiceBackends& ServiceBackends::Instance() {
    return GameContext::current().singleton<ServiceBackends>();
}

AnalyticsSdk& ServiceBackends::analytics() {
    // The null test is what lets an installed backend win: once a setter has filled the slot, the
    // local one is not built. The other accessors do the same with their own slots.
    if (!analytics_) analytics_ = std::make_unique<LocalAnalyticsSdk>();
    return *analytics_;
}

AttributionSdk& ServiceBackends::attribution() {
    if (!attribution_) attribution_ = std::make_unique<LocalAttributionSdk>();
    return *attribution_;
}

CloudSuiteSdk& ServiceBackends::cloudSuite() {
    if (!cloudSuite_) cloudSuite_ = std::make_unique<LocalCloudSuite>();
    return *cloudSuite_;
}

AdMediationSdk& ServiceBackends::adMediation() {
    if (!adMediation_) adMediation_ = std::make_unique<HouseAdMediation>();
    return *adMediation_;
}

GameServicesSdk& ServiceBackends::gameServices() {
    if (!gameServices_) gameServices_ = std::make_unique<LocalGameServices>();
    return *gameServices_;
}

AppOpenAdSdk& ServiceBackends::appOpenAds() {
    if (!appOpenAds_) appOpenAds_ = std::make_unique<LocalAppOpenAds>();
    return *appOpenAds_;
}

CrashReportSdk& ServiceBackends::crashReport() {
    if (!crashReport_) crashReport_ = std::make_unique<LocalCrashReport>();
    return *crashReport_;
}

LocalNotificationsSdk& ServiceBackends::notifications() {
    if (!notifications_) notifications_ = std::make_unique<LocalNotifications>();
    return *notifications_;
}

}  // namespace qv::game
