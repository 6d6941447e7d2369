#pragma once
// The component that would start the cloud suite: its authentication and
// storage services, the first remote-configuration fetch, and the status the
// analytics fan-out tests before it reports to the suite's analytics. Nothing
// in the game starts it, so its status stays INIT. The copy created last is
// the instance.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace qv::game {

class CloudAuth;
class CloudStorage;

enum class CloudSuiteStatus { INIT = 0, READY = 1, FAILED = 2 };
std::string_view cloudSuiteStatusName(CloudSuiteStatus status);

class CloudSuite : public Component {
  public:
    // The component created last, or none.
    static CloudSuite* Instance();
    // The instance's status; INIT without one.
    static CloudSuiteStatus Status();

    CloudSuiteStatus suiteStatus = CloudSuiteStatus::INIT;
    CloudAuth* auth = nullptr;        // none until started
    CloudStorage* storage = nullptr;  // none until started

    // Starts the suite: authentication, the advertising id (for the analytics
    // profile), storage and a remote-configuration fetch; READY, or FAILED
    // when a step cannot be done.
    void InitializeSuite();
    // The download address of a stored object, handed to done at once; none
    // while the instance has no storage.
    static void GetDownloadUrl(std::string_view path,
                               std::function<void(std::optional<std::string>)> done);
    void AuthStateChanged() {}

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
