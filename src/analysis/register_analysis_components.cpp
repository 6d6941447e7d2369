/*
 * Tells the component registry which fields of the song analyzer and the event provider can be set
 * from text. Each field name is paired with a setter that parses the text and returns false when
 * it cannot, or with a plain data member.
 */
#include "analysis/register_analysis_components.h"

#include <functional>
#include <string_view>

#include "analysis/analysis_event_provider.h"
#include "analysis/song_analyzer.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_parse.h"

namespace qv::game {
namespace {

using AnalyzerSetter = std::function<bool(SongAnalyzer&, std::string_view)>;
using ProviderSetter = std::function<bool(AnalysisEventProvider&, std::string_view)>;

// The result tells whether the text was a bool, not whether the switch moved: the analyzer may
// ignore the new value.
AnalyzerSetter boolSetter(void (SongAnalyzer::*set)(bool)) {
    return [set](SongAnalyzer& a, std::string_view text) {
        bool on = false;
        if (!parseField(text, on)) return false;
        (a.*set)(on);
        return true;
    };
}

// Captures a pointer to member, since no provider exists yet at registration; the parsed calls go
// into the `bound` list of whichever provider is being filled. The parameter pack lets one helper
// serve events with different arguments.
template <class... Args>
ProviderSetter calls(AnalysisEvent<Args...> AnalysisEventProvider::*event) {
    return [event](AnalysisEventProvider& p, std::string_view text) {
        return parseCalls(text, (p.*event).bound);
    };
}

}  // namespace

void registerAnalysisComponents() {
    // Later calls return at once, so the fields are defined once. The flag is a plain bool:
    // register from one thread.
    static bool done = false;
    if (done) return;
    done = true;

    ComponentRegistry::define<SongAnalyzer>("SongAnalyzer")
        .field("preCalculate", boolSetter(&SongAnalyzer::setPreCalculate))
        .field("calculateTempo", boolSetter(&SongAnalyzer::setCalculateTempo))
        .field("storeAnalyses", boolSetter(&SongAnalyzer::setStoreAnalyses))
        .field("lead", AnalyzerSetter([](SongAnalyzer& a, std::string_view text) {
                   int lead = 0;
                   if (!parseField(text, lead)) return false;
                   a.setLead(lead);
                   return true;
               }));
    ComponentRegistry::define<AnalysisEventProvider>("AnalysisEventProvider")
        .field("targetOffset", &AnalysisEventProvider::targetOffset)
        .field("onBeat", calls(&AnalysisEventProvider::onBeat))
        .field("onSubBeat", calls(&AnalysisEventProvider::onSubBeat))
        .field("onOnset", calls(&AnalysisEventProvider::onOnset))
        .field("onChange", calls(&AnalysisEventProvider::onChange))
        .field("timingUpdate", calls(&AnalysisEventProvider::timingUpdate))
        .field("onFrameChanged", calls(&AnalysisEventProvider::onFrameChanged))
        .field("onNewSong", calls(&AnalysisEventProvider::onNewSong));
}

}  // namespace qv::game
