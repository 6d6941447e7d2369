#pragma once
// The enabled analysis event providers of one world, in the order they were
// enabled, and the event that reports each one as it is enabled. A world
// service: the providers belong to their game's world and go with it.

#include <vector>

#include "analysis/analysis_event.h"
#include "platform/scene/world_service.h"

namespace qv {
class World;
}

namespace qv::game {

class AnalysisEventProvider;

class AnalysisProviders : public WorldService {
  public:
    explicit AnalysisProviders(World&) {}

    const std::vector<AnalysisEventProvider*>& enabled() const { return providers_; }
    AnalysisEvent<AnalysisEventProvider&> onEnabled;

    void add(AnalysisEventProvider& provider);
    void remove(AnalysisEventProvider& provider);

  private:
    std::vector<AnalysisEventProvider*> providers_;
};

}  // namespace qv::game
