/*
 * Holds one owning slot per outside service and lends callers a reference to the backend in it. An
 * accessor fills an empty slot, while a setter takes ownership of the new backend and destroys the
 * one it replaces. Setters therefore belong before the first use, while no caller has a reference
 * to the old backend.
 */
#pragma once
// The outside services of the running game, one of each. Each is made on
// first use as its local backend; a test (or a port) installs its own first.
//
//   ServiceBackends::Instance().setAnalytics(std::make_unique<FakeAnalytics>());
//   ServiceBackends::Instance().analytics().event("show_adi", params);

#include <memory>

#include "services/sdk/ad_mediation_sdk.h"
#include "services/sdk/analytics_sdk.h"
#include "services/sdk/app_open_sdk.h"
#include "services/sdk/attribution_sdk.h"
#include "services/sdk/cloud_suite_sdk.h"
#include "services/sdk/crash_report_sdk.h"
#include "services/sdk/game_services_sdk.h"
#include "services/sdk/local_notifications_sdk.h"

namespace qv::game {

class ServiceBackends {
  public:
    static ServiceBackends& Instance();

    // The caller does not own the result; the reference holds until the matching setter is called
    // or this object is destroyed.
    AnalyticsSdk& analytics();
    AttributionSdk& attribution();
    CloudSuiteSdk& cloudSuite();
    AdMediationSdk& adMediation();
    GameServicesSdk& gameServices();
    AppOpenAdSdk& appOpenAds();
    CrashReportSdk& crashReport();
    LocalNotificationsSdk& notifications();

    // Passing null empties the slot, and the next analytics() call then makes the local backend
    // again; the other setters behave alike.
    void setAnalytics(std::unique_ptr<AnalyticsSdk> sdk) { analytics_ = std::move(sdk); }
    void setAttribution(std::unique_ptr<AttributionSdk> sdk) { attribution_ = std::move(sdk); }
    void setCloudSuite(std::unique_ptr<CloudSuiteSdk> sdk) { cloudSuite_ = std::move(sdk); }
    void setAdMediation(std::unique_ptr<AdMediationSdk> sdk) { adMediation_ = std::move(sdk); }
    void setGameServices(std::unique_ptr<GameServicesSdk> sdk) { gameServices_ = std::move(sdk); }
    void setAppOpenAds(std::unique_ptr<AppOpenAdSdk> sdk) { appOpenAds_ = std::move(sdk); }
    void setCrashReport(std::unique_ptr<CrashReportSdk> sdk) { crashReport_ = std::move(sdk); }
    void setNotifications(std::unique_ptr<LocalNotificationsSdk> sdk) {
        notifications_ = std::move(sdk);
    }

  private:
    // Null means not made yet. Members are destroyed in reverse order, so notifications_ goes
    // first and analytics_ last.
    std::unique_ptr<AnalyticsSdk> analytics_;
    std::unique_ptr<AttributionSdk> attribution_;
    std::unique_ptr<CloudSuiteSdk> cloudSuite_;
    std::unique_ptr<AdMediationSdk> adMediation_;
    std::unique_ptr<GameServicesSdk> gameServices_;
    std::unique_ptr<AppOpenAdSdk> appOpenAds_;
    std::unique_ptr<CrashReportSdk> crashReport_;
    std::unique_ptr<LocalNotificationsSdk> notifications_;
};

}  // namespace qv::game
