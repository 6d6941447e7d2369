/*
 * Names section kinds and finds the parts of a Score by name. Tracks and sections are searched in
 * order, patterns by their map key "track/name"; a missing name gives nullptr. The results point
 * into the Score, so adding tracks or sections can leave them dangling.
 */
#include "score/score.h"

namespace qv::score {

const char* sectionKindName(SectionKind kind) {
    switch (kind) {
        case SectionKind::Intro:
            return "intro";
        case SectionKind::Verse:
            return "verse";
        case SectionKind::Chorus:
            return "chorus";
        case SectionKind::Break:
            return "break";
        case SectionKind::Bridge:
            return "bridge";
        case SectionKind::Ending:
            return "ending";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

const Track* Score::track(const std::string& trackName) const {
    for (const Track& t : tracks)
        if (t.name == trackName) return &t;
    return nullptr;
}

const Section* Score::section(const std::string& sectionName) const {
    for (const Section& s : sections)
        if (s.name == sectionName) return &s;
    return nullptr;
}

const Pattern* Score::pattern(const std::string& trackName, const std::string& patternName) const {
    auto it = patterns.find(trackName + "/" + patternName);
    return it == patterns.end() ? nullptr : &it->second;
}

}  // namespace qv::score
