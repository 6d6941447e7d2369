/*
 * Starts the cloud services on request and keeps the component created last as the instance of its
 * game context. InitializeSuite takes authentication and storage from the backend, hands a user id
 * to the analytics and asks RemoteData to fetch. READY means that this was set going, not that
 * remote values have arrived.
 */
#include "services/remote/cloud_suite.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/scene/component_ref.h"
#include "services/analytic_helper.h"
#include "services/remote_data.h"
#include "services/sdk/service_backends.h"

namespace qv::game {
namespace {

struct CloudState {
    Ref<CloudSuite> instance;
};

CloudState& state() {
    return GameContext::current().statics<CloudState>(typeid(CloudState));
}

}  // namespace

std::string_view cloudSuiteStatusName(CloudSuiteStatus status) {
    switch (status) {
        case CloudSuiteStatus::INIT:
            return "INIT";
        case CloudSuiteStatus::READY:
            return "READY";
        case CloudSuiteStatus::FAILED:
            return "FAILED";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "INIT";
}

CloudSuite* CloudSuite::Instance() {
    // The context is tested first because state() needs a current one.
    return GameContext::exists() ? state().instance.get() : nullptr;
}

CloudSuiteStatus CloudSuite::Status() {
    const CloudSuite* suite = Instance();
    return suite ? suite->suiteStatus : CloudSuiteStatus::INIT;
}

void CloudSuite::InitializeSuite() {
    CloudSuiteSdk& sdk = ServiceBackends::Instance().cloudSuite();
    auth = sdk.defaultAuth();
    storage = auth ? sdk.defaultStorage() : nullptr;
    RemoteData* remote = RemoteData::Instance();
    if (!auth || !storage || !remote) {
        GameLog::Error("(CloudSuite)The cloud suite could not start");
        // All or nothing: a failed start keeps neither service, so GetDownloadUrl gives none
        // afterwards even if storage had been obtained.
        auth = nullptr;
        storage = nullptr;
        suiteStatus = CloudSuiteStatus::FAILED;
        // No fetch will follow, so loading is declared over here; otherwise loaded() could stay
        // false. The call is static and works without a RemoteData component.
        RemoteData::EndLoad();
        return;
    }
    std::string id = sdk.advertisingId();
    // The device id stands in when there is no advertising id.
    if (id.empty()) id = sdk.deviceId();
    AnalyticHelper::SetUserProperty(id);
    remote->LoadRemoteConfig();
    suiteStatus = CloudSuiteStatus::READY;
}

void CloudSuite::GetDownloadUrl(std::string_view path,
                                std::function<void(std::optional<std::string>)> done) {
    const CloudSuite* suite = Instance();
    std::optional<std::string> url;
    if (suite && suite->storage) url = suite->storage->downloadUrl(path);
    if (done) done(std::move(url));
}

void CloudSuite::onCreate() {
    state().instance = Ref<CloudSuite>(this);
}

void CloudSuite::onStart() {
    GameLog::Debug("(CloudSuite)Started, status {}", cloudSuiteStatusName(suiteStatus));
}

void CloudSuite::onDestroy() {
    if (!GameContext::exists()) return;
    // An older copy that goes away must not clear the entry of a newer one.
    if (state().instance.get() == this) state().instance = {};
}

std::unique_ptr<Component> CloudSuite::clone() const {
    return std::make_unique<CloudSuite>();
}

}  // namespace qv::game
