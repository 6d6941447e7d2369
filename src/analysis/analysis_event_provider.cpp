#include "analysis/analysis_event_provider.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace qv::game {
namespace {

std::vector<AnalysisEventProvider*>& registry() {
    static std::vector<AnalysisEventProvider*> providers;
    return providers;
}

void leave(AnalysisEventProvider* provider) {
    std::erase(registry(), provider);
}

}  // namespace

const std::vector<AnalysisEventProvider*>& AnalysisEventProvider::eventProviders() {
    return registry();
}

AnalysisEvent<AnalysisEventProvider&>& AnalysisEventProvider::OnEventProviderEnabled() {
    static AnalysisEvent<AnalysisEventProvider&> event;
    return event;
}

namespace {

// Applies f to the matching events of two providers (or one, twice).
template <class F>
void eachEvent(AnalysisEventProvider& a, const AnalysisEventProvider& b, F f) {
    f(a.onBeat, b.onBeat);
    f(a.onSubBeat, b.onSubBeat);
    f(a.onOnset, b.onOnset);
    f(a.onChange, b.onChange);
    f(a.timingUpdate, b.timingUpdate);
    f(a.onFrameChanged, b.onFrameChanged);
    f(a.onNewSong, b.onNewSong);
}

}  // namespace

void AnalysisEventProvider::bindEvents() {
    Object* self = &object();
    eachEvent(*this, *this, [self](auto& event, const auto&) { event.boundObject = self; });
}

void AnalysisEventProvider::onCreate() {
    bindEvents();
}

void AnalysisEventProvider::onEnable() {
    auto& providers = registry();
    if (std::find(providers.begin(), providers.end(), this) == providers.end())
        providers.push_back(this);
    OnEventProviderEnabled().Invoke(*this);
}

void AnalysisEventProvider::onDisable() {
    leave(this);
}

void AnalysisEventProvider::onDestroy() {
    leave(this);
}

std::unique_ptr<Component> AnalysisEventProvider::clone() const {
    auto copy = std::make_unique<AnalysisEventProvider>();
    copy->targetOffset = targetOffset;
    eachEvent(*copy, *this, [](auto& to, const auto& from) { to.bound = from.bound; });
    return copy;
}

}  // namespace qv::game
