/*
 * Keeps each provider listed in its world's AnalysisProviders while it is enabled, and prepares
 * its events for use. eachEvent is the one list of events behind both binding and cloning, so an
 * event missing there would get neither a bound object nor its copied calls.
 */
#include "analysis/analysis_event_provider.h"

#include <algorithm>

#include "analysis/analysis_providers.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {
void AnalysisProviders::add(AnalysisEventProvider& provider) {
    if (std::find(providers_.begin(), providers_.end(), &provider) == providers_.end())
        providers_.push_back(&provider);
    // Also fires for a provider that is already listed, so listeners may hear of the same one
    // again.
    onEnabled.Invoke(provider);
}

void AnalysisProviders::remove(AnalysisEventProvider& provider) {
    std::erase(providers_, &provider);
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
    world().service<AnalysisProviders>().add(*this);
}

void AnalysisEventProvider::onDisable() {
    world().service<AnalysisProviders>().remove(*this);
}

void AnalysisEventProvider::onDestroy() {
    // After onDisable this finds nothing to erase and changes nothing.
    world().service<AnalysisProviders>().remove(*this);
}

std::unique_ptr<Component> AnalysisEventProvider::clone() const {
    auto copy = std::make_unique<AnalysisEventProvider>();
    copy->targetOffset = targetOffset;
    // Run-time listeners are not copied, and boundObject stays null until the copy's own onCreate.
    eachEvent(*copy, *this, [](auto& to, const auto& from) { to.bound = from.bound; });
    return copy;
}

}  // namespace qv::game
