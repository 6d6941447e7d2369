/*
 * Parses the charts of the package and reports rows that cannot be read or that break the chart
 * rules. checkCharts first maps each chart file to the song, speed and tutorial flag it is played
 * with, then walks the files present. checkChart parses one of them, tests its action numbers and
 * hands plain rows to the rule checker, with a touch window worked out from scene and speed.
 */
#include "contentcheck/chart_checks.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/table_error.h"
#include "data/table_parser.h"
#include "data/table_text.h"
#include "level/run/note_data.h"
#include "score/chart_rules.h"

namespace qv::contentcheck {
namespace {

// The song pointer leads into the rows of the tables, so a use is valid only while those rows stay
// in place.
struct ChartUse {
    const game::SongData* song = nullptr;
    int runSpeed = 0;
    bool tutorial = false;  // the tutorial chart holds no stars
};

// Which song plays each chart, at which speed.
std::map<std::string, ChartUse> chartUses(const ContentTables& tables, const ContentFiles& files) {
    // Keyed by file path: when several songs name one chart, the last entry written decides the
    // speed and scene it is checked with.
    std::map<std::string, ChartUse> uses;
    for (const game::SongData& song : tables.songs.rows) {
        uses["Notes/" + song.Note + ".txt"] = {&song, song.RunSpeed, false};
        if (song.ExistHardLevel == 1)
            uses["Notes/" + song.Note + "_h.txt"] = {&song, kHardRunSpeed, false};
        const auto meta = files.read("Sounds/Songs/" + song.File + ".json");
        if (!meta) continue;
        // Parsing without exceptions gives a discarded value for broken JSON; is_object is then
        // false and the song simply adds no tutorial chart.
        const auto json = nlohmann::json::parse(*meta, nullptr, false);
        if (json.is_object() && json.contains("tutorial") && json["tutorial"].is_object())
            uses["Notes/" + json["tutorial"].value("chart", std::string()) + ".txt"] = {
                &song, song.RunSpeed, true};
    }
    return uses;
}

void checkChart(const std::string& file, const std::string& text, const ChartUse& use,
                const game::SceneData& scene, Findings& findings) {
    const game::TableLines lines = game::SplitTableLines(text);
    std::optional<std::vector<game::NoteData>> notes;
    try {
        notes = game::TableParser::ParseValue<game::NoteData>(text);
    } catch (const game::TableError& error) {
        findings.add(file, error.info().line, error.info().message());
        return;
    }
    if (!notes || notes->empty()) {
        findings.add(file, 0, "the chart has no rows");
        return;
    }
    std::vector<score::ChartRow> rows;
    for (std::size_t i = 0; i < notes->size(); ++i) {
        const game::NoteData& n = (*notes)[i];
        // Two table lines stand before the first note, so note 0 takes the file line of entry 2.
        const int line = lines.fileLines[i + 2];
        for (char letter : {'C', 'G', 'S', 'L'})
            if (n.Action.find(letter) != std::string::npos) {
                // Called only for its exception; the number itself is not needed. Each letter is
                // tried by itself, so one action can give more than one finding.
                try {
                    game::ActionNumber(n.Action, letter);
                } catch (const std::invalid_argument&) {
                    findings.add(
                        file, line,
                        fmt::format("action '{}' has no number the level reads", n.Action));
                }
            }
        // Times lose their fraction here, and an end time of zero or less becomes 0.
        rows.push_back({n.Line, static_cast<int>(n.StartTime),
                        n.EndTime > 0 ? static_cast<int>(n.EndTime) : 0, n.Item, n.Condition,
                        n.Action});
    }
    score::ChartRuleLimits limits;
    limits.touchWindowMs = touchWindowMs(scene, use.runSpeed);
    for (const score::ChartProblem& p : score::checkChartRules(rows, limits)) {
        if (use.tutorial && p.rule == "stars") continue;
        // A problem carries only a time, so its line is that of the first row starting then.
        // Without a positive time or a matching row it stays 0.
        int line = 0;
        for (std::size_t i = 0; i < rows.size() && line == 0; ++i)
            if (rows[i].startMs == p.atMs && p.atMs > 0) line = lines.fileLines[i + 2];
        std::string what = fmt::format("{}: {}", p.rule, p.detail);
        if (p.rule == "lane gap")
            what += fmt::format(" (touch window {} ms: scene {}, speed {})", limits.touchWindowMs,
                                scene.Id, use.runSpeed);
        findings.add(file, line, what);
    }
}

}  // namespace

int touchWindowMs(const game::SceneData& scene, int runSpeed) {
    // A speed of zero or less gives 0 instead of a division by zero. Otherwise distances of 3000
    // and 520 at speed 35 give 3520 / 35, which is 100 ms with the fraction dropped.
    if (runSpeed <= 0) return 0;
    // Thousandths of a unit over units per second: milliseconds.
    return (scene.FrontDistance + scene.BehindDistance) / runSpeed;
}

void checkCharts(const ContentTables& tables, const ContentFiles& files, Findings& findings) {
    const auto uses = chartUses(tables, files);
    for (const std::string& file : files.list("Notes", ".txt")) {
        const auto it = uses.find(file);
        if (it == uses.end()) {
            findings.add(file, 0, "no song plays this chart");
            continue;
        }
        const game::SceneData* scene = tables.scene(it->second.song->Scene);
        const auto text = files.read(file);
        // Without a scene there is no touch window to hold the chart to, so such a chart is passed
        // over.
        if (scene && text) checkChart(file, *text, it->second, *scene, findings);
    }
}

}  // namespace qv::contentcheck
