#pragma once

namespace qv::game {

// Makes the service components (AnalyticHelper, RemoteData, CloudSuite,
// AdsManager, AdMediationNetwork) known to templates by name. Idempotent; call
// before loading content/services/Services.xml.
void registerServicesComponents();

}  // namespace qv::game
