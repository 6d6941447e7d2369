/*
 * Splits the template lists of a scenery row, checks the row's values and finds rows by scene
 * name. The list getters, TemplateUses and, through it, Problems share namesOf, so they agree on
 * what an empty cell means. Problems only reports; it changes nothing in the row.
 */
#include "data/scenery_data.h"

#include <fmt/format.h>

#include "data/table_util.h"

namespace qv::game {
namespace {

// Bounds that keep a schedule sane: a pause that a song reaches or never
// does, gaps of up to a minute, and decorations and distances within the
// fog's reach of the path.
constexpr float kNeverSeconds = 999999;
constexpr int kMostGapSeconds = 60;
constexpr int kMostLength = 2000;
constexpr float kMostDistance = 1000;

// An empty cell means that the role has no templates, which is allowed and gives no names. An
// empty entry within a list, as in "a||b", is kept, so that Problems can report it.
std::vector<std::string> namesOf(const std::string& cell) {
    if (cell.empty()) return {};
    return TableUtil::StringArray(cell);
}

}  // namespace

const TableFields<SceneryData>& SceneryData::Fields() {
    static const auto fields = TableFields<SceneryData>()
                                   .field("Name", &SceneryData::Name)
                                   .field("Middle", &SceneryData::Middle)
                                   .field("Camera", &SceneryData::Camera)
                                   .field("Static", &SceneryData::Static)
                                   .field("Side", &SceneryData::Side)
                                   .field("HighDeltaTime", &SceneryData::HighDeltaTime)
                                   .field("IntervalMin", &SceneryData::IntervalMin)
                                   .field("IntervalMax", &SceneryData::IntervalMax)
                                   .field("LongestLength", &SceneryData::LongestLength)
                                   .field("CreatedDistance", &SceneryData::CreatedDistance);
    return fields;
}

std::vector<std::string> SceneryData::MiddleNames() const {
    return namesOf(Middle);
}
std::vector<std::string> SceneryData::CameraNames() const {
    return namesOf(Camera);
}
std::vector<std::string> SceneryData::StaticNames() const {
    return namesOf(Static);
}
std::vector<std::string> SceneryData::SideNames() const {
    return namesOf(Side);
}

std::vector<SceneryData::TemplateUse> SceneryData::TemplateUses() const {
    std::vector<TemplateUse> uses;
    // The pairs hold pointers, so no cell is copied. Their order sets the order of the result:
    // Camera, Side, Middle, Static. A template named in two columns appears twice, once for each.
    for (const auto& [field, cell] : {std::pair{"Camera", &Camera}, std::pair{"Side", &Side},
                                      std::pair{"Middle", &Middle}, std::pair{"Static", &Static}})
        for (std::string& name : namesOf(*cell)) uses.push_back({field, std::move(name)});
    return uses;
}

// Goes through every check instead of stopping at the first failure, so one call lists all that is
// wrong with the row.
std::vector<SceneryData::Problem> SceneryData::Problems() const {
    std::vector<Problem> problems;
    const auto bad = [&](std::string field, std::string reason) {
        problems.push_back({std::move(field), std::move(reason)});
    };
    if (Name.empty()) bad("Name", "no scene name");
    for (const TemplateUse& use : TemplateUses())
        if (use.name.empty()) bad(use.field, "an empty template name in the list");
    // Written as a negated range so that a NaN, which fails every comparison, is reported too. 0
    // is refused and 999999 accepted.
    if (!(HighDeltaTime > 0 && HighDeltaTime <= kNeverSeconds))
        bad("HighDeltaTime",
            fmt::format("{} s is not above 0 and at most {} s", HighDeltaTime, kNeverSeconds));
    if (IntervalMin < 0 || IntervalMin > kMostGapSeconds)
        bad("IntervalMin",
            fmt::format("{} s is not within 0 to {} s", IntervalMin, kMostGapSeconds));
    // The upper end is exclusive: 2 and 5 allow gaps of 2, 3 or 4 s. It must therefore lie above
    // IntervalMin, or no gap would be left to draw, and it may be 61 so that a gap of 60 s can
    // occur.
    if (IntervalMax <= IntervalMin || IntervalMax > kMostGapSeconds + 1)
        bad("IntervalMax", fmt::format("{} s is not above IntervalMin ({} s) and at most {} s",
                                       IntervalMax, IntervalMin, kMostGapSeconds + 1));
    if (LongestLength < 0 || LongestLength > kMostLength)
        bad("LongestLength",
            fmt::format("{} is not within 0 to {} world units", LongestLength, kMostLength));
    // Negated for the same reason as HighDeltaTime: a NaN distance must not pass.
    if (!(CreatedDistance > 0 && CreatedDistance <= kMostDistance))
        bad("CreatedDistance", fmt::format("{} is not above 0 and at most {} world units",
                                           CreatedDistance, kMostDistance));
    return problems;
}

// Key() is 0 for every row, so a lookup by number could not tell rows apart. This compares names
// in file order, matching case exactly, and the first match wins.
const SceneryData* SceneryDataManager::Find(std::string_view sceneName) const {
    for (const SceneryData& row : mItemArray)
        if (row.Name == sceneName) return &row;
    return nullptr;
}

}  // namespace qv::game
