#pragma once
// The install-attribution service: started once with the developer key and the
// application id, then told about chosen events. The local backend records
// them under "attribution" in events.jsonl.

#include <string>
#include <string_view>

#include "services/sdk/event_log.h"

namespace qv::game {

class AttributionSdk {
  public:
    virtual ~AttributionSdk() = default;
    virtual void start(std::string_view devKey, std::string_view appId) = 0;
    virtual void event(std::string_view name, const TextParams& params) = 0;
};

class LocalAttributionSdk final : public AttributionSdk {
  public:
    void start(std::string_view devKey, std::string_view appId) override;
    void event(std::string_view name, const TextParams& params) override;

    bool started() const { return started_; }

  private:
    bool started_ = false;
};

}  // namespace qv::game
