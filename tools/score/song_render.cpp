/*
 * Builds the charts of a score, renders and masters its audio, then writes the text charts, the
 * Ogg file and the metadata. renderSong drives it all: each chart passes requireRules before any
 * sound is made, and no file is written until the audio is mastered. The metadata comes last
 * because it records facts measured on the way, such as the trimmed length, the loudness and the
 * chart counts. Helpers throw on failure, and the one catch in renderSong turns that into a
 * message and exit code 1.
 */
#include "score/song_render.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "score/chart_builder.h"
#include "score/chart_rules.h"
#include "score/loudness.h"
#include "score/mastering.h"
#include "score/ogg_writer.h"
#include "score/score_parser.h"
#include "score/sequence.h"
#include "score/synth_renderer.h"

namespace qv::score {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Ring-out rendered after the last bar, then cut where it falls silent.
constexpr double kTailSeconds = 3.0;

// Writes a temporary file beside the target and renames it over the target, so a reader does not
// meet a half-written file. The inner block closes the stream, and with it flushes the text,
// before the rename.
void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    const fs::path temp = path.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary);
        out << text;
        if (!out) throw ScoreError(fmt::format("{}: cannot write", path.string()));
    }
    fs::rename(temp, path);
}

// Cuts the ring-out where it has fallen 60 dB below the song's peak, with a
// short fade so that the cut is not heard.
void trimTail(StereoPcm& pcm, double songEndMs) {
    // 60 dB down is a factor of 1e-3: a peak of 0.8 gives a floor of 0.0008. A silent song has a
    // floor of 0, which no sample is below, so nothing is cut.
    const double floor = samplePeak(pcm.samples.data(), pcm.frames()) * 1e-3;
    std::int64_t last = pcm.frames() - 1;
    // The search stops at the end of the last section, so a quiet close inside the written song is
    // kept.
    const auto earliest = static_cast<std::int64_t>(songEndMs * pcm.rate / 1000.0);
    while (last > earliest && std::abs(pcm.samples[static_cast<std::size_t>(2 * last)]) < floor &&
           std::abs(pcm.samples[static_cast<std::size_t>(2 * last + 1)]) < floor)
        --last;
    // Keeps 200 ms past the frame where the search stopped, 8820 frames at a rate of 44100, but
    // not more than was rendered.
    const std::int64_t keep = std::min(pcm.frames(), last + pcm.rate / 5);
    pcm.samples.resize(static_cast<std::size_t>(keep) * 2);
    fadeOut(pcm, 250.0);
}

// The rate is rounded to two decimals: 2.3456 becomes 2.35.
Json statsJson(const ChartStats& s) {
    return Json{{"notes", s.playable},
                {"taps", s.taps},
                {"holds", s.holds},
                {"doubles", s.doubles},
                {"diamonds", s.diamonds},
                {"stars", s.stars},
                {"checkpoints", s.checkpoints},
                {"bombs", s.bombs},
                {"bosses", s.bosses},
                {"actions", s.actions},
                {"notes_per_second", std::round(s.notesPerSecond * 100.0) / 100.0}};
}

// The preview: the named section (its n-th time in the form), stretched to
// at least 15 s by the sections after it and cut at 30 s.
std::pair<int, int> previewWindow(const Score& score, const Sequence& seq) {
    const SectionSpan* chosen = nullptr;
    int seen = 0;
    for (const SectionSpan& s : seq.sections) {
        // Without a named section the first chorus is taken. seen grows only on a match: in verse,
        // chorus, verse, occurrence 2 of the verse is the third section.
        const bool wanted = score.previewSection.empty() ? s.section->kind == SectionKind::Chorus
                                                         : s.section->name == score.previewSection;
        if (wanted && ++seen == (score.previewSection.empty() ? 1 : score.previewOccurrence)) {
            chosen = &s;
            break;
        }
    }
    // No match falls back to the middle of the form: index 2 of five sections.
    if (!chosen) chosen = &seq.sections[seq.sections.size() / 2];
    const double start = chosen->startMs;
    double end = chosen->endMs;
    // Sections come in time order, so each one that starts at the current end can extend it; the 1
    // ms slack absorbs rounding. A chorus from 40000 to 48000 followed by a section to 56000 gives
    // 16000 ms, and the next is not added. If the song ends first, the window stays shorter than
    // 15 s.
    for (const SectionSpan& s : seq.sections)
        if (s.startMs >= end - 1 && end - start < 15000) end = s.endMs;
    end = std::min(end, start + 30000);
    return {static_cast<int>(std::lround(start)), static_cast<int>(std::lround(end))};
}

// A built chart must keep the level's rules: the build stops on one that does not.
void requireRules(const std::vector<ChartRow>& rows, const std::string& chartName) {
    // The problems go into one message, so that a single run names every broken rule of the chart.
    const auto problems = checkChartRules(rows);
    if (problems.empty()) return;
    std::string text = fmt::format("chart {} breaks its rules:", chartName);
    for (const ChartProblem& p : problems)
        text += fmt::format("\n  {} at {} ms: {}", p.rule, p.atMs, p.detail);
    throw ScoreError(text);
}

}  // namespace

int renderSong(const RenderOptions& options) {
    try {
        const Score score = loadScore(options.scorePath);
        const Sequence seq = sequenceScore(score);
        const fs::path content(options.contentDir);

        // Charts are built and checked first, as they need no audio: a broken one stops the run
        // before the synthesiser starts.
        ChartBuild normal = buildChart(score, seq, score.normal);
        requireRules(normal.rows, score.name);
        std::optional<ChartBuild> hard;
        if (score.hard.enabled) {
            hard = buildChart(score, seq, score.hard);
            requireRules(hard->rows, score.name + "_h");
        }
        std::optional<TutorialBuild> tutorial;
        if (!score.tutorialName.empty()) {
            tutorial = buildTutorialChart(score, seq);
            requireRules(tutorial->chart.rows, score.tutorialName);
        }
        auto warn = [&](const ChartBuild& b, const std::string& which) {
            for (const std::string& w : b.warnings)
                fmt::print(stderr, "{}: {} chart: {}\n", options.scorePath, which, w);
        };
        warn(normal, "normal");
        if (hard) warn(*hard, "hard");
        if (tutorial) warn(tutorial->chart, "tutorial");

        using Clock = std::chrono::steady_clock;
        const auto t0 = Clock::now();
        StereoPcm pcm = renderSequence(score, seq, options.soundFont, kTailSeconds);
        const auto t1 = Clock::now();
        removeRumble(pcm);
        // Trimming comes before mastering so that the target loudness applies to the audio that is
        // kept.
        trimTail(pcm, seq.endMs);
        const MasterReport mastered = master(pcm, options.targetLufs, options.ceilingDb);
        const auto t2 = Clock::now();

        writeText(content / "Notes" / (score.name + ".txt"), writeChartText(normal.rows));
        // If the score has lost its hard chart, the file of an earlier build is removed, so no
        // chart stays behind that the metadata does not name. Removing a file that does not exist
        // is no error.
        const fs::path hardPath = content / "Notes" / (score.name + "_h.txt");
        if (hard)
            writeText(hardPath, writeChartText(hard->rows));
        else
            fs::remove(hardPath);
        if (tutorial)
            writeText(content / "Notes" / (score.tutorialName + ".txt"),
                      writeChartText(tutorial->chart.rows));
        fs::create_directories(content / "Sounds" / "Songs");
        writeOggVorbis(pcm, (content / "Sounds" / "Songs" / (score.name + ".ogg")).string());
        if (!options.wavPath.empty()) writeWave(pcm, options.wavPath);
        const auto t3 = Clock::now();
        auto seconds = [](auto a, auto b) { return std::chrono::duration<double>(b - a).count(); };
        const ChartStats normalStats = chartStats(normal.rows);
        fmt::print(
            "{}: {:.1f} s, {:.1f} LUFS, {:.1f} dBTP (limiter {:.1f} dB); normal {:.2f} notes/s{}"
            " [synth {:.1f} s, master {:.1f} s, encode {:.1f} s]\n",
            score.name, pcm.seconds(), mastered.loudness, mastered.truePeakDb,
            mastered.maxReductionDb, normalStats.notesPerSecond,
            hard ? fmt::format(", hard {:.2f}", chartStats(hard->rows).notesPerSecond) : "",
            seconds(t0, t1), seconds(t1, t2), seconds(t2, t3));

        const auto [previewStart, previewEnd] = previewWindow(score, seq);
        Json meta;
        meta["id"] = score.id;
        meta["name"] = score.name;
        meta["title"] = score.title;
        meta["scene"] = score.scene;
        meta["bpm"] = score.bpm;
        meta["meter"] = fmt::format("{}/4", score.meterBeats);
        meta["key"] = score.key;
        // Measured on the trimmed audio, so it can exceed the end of the last section by the
        // ring-out.
        meta["length_ms"] = static_cast<int>(std::lround(pcm.seconds() * 1000.0));
        meta["preview_start_ms"] = previewStart;
        meta["preview_end_ms"] = previewEnd;
        meta["audio"] = "Sounds/Songs/" + score.name + ".ogg";
        meta["chart"] = score.name;
        // Null rather than absent; checkSong therefore tests for a string.
        meta["hard_chart"] = hard ? Json(score.name + "_h") : Json(nullptr);
        meta["loudness_lufs"] = std::round(mastered.loudness * 10.0) / 10.0;
        meta["true_peak_dbtp"] = std::round(mastered.truePeakDb * 10.0) / 10.0;
        meta["limiter_reduction_db"] = std::round(mastered.maxReductionDb * 10.0) / 10.0;
        meta["normal"] = statsJson(chartStats(normal.rows));
        if (hard) meta["hard"] = statsJson(chartStats(hard->rows));
        Json sections = Json::array();
        for (const SectionSpan& s : seq.sections)
            sections.push_back(Json{{"name", s.section->name},
                                    {"kind", sectionKindName(s.section->kind)},
                                    {"start_ms", static_cast<int>(std::lround(s.startMs))},
                                    {"end_ms", static_cast<int>(std::lround(s.endMs))}});
        meta["sections"] = sections;
        if (tutorial) {
            Json lessons = Json::array();
            for (const TutorialWindow& w : tutorial->windows)
                lessons.push_back(
                    Json{{"step", w.step}, {"start_ms", w.startMs}, {"end_ms", w.endMs}});
            meta["tutorial"] = Json{{"chart", score.tutorialName}, {"lessons", lessons}};
        }
        writeText(content / "Sounds" / "Songs" / (score.name + ".json"), meta.dump(2) + "\n");
        return 0;
    } catch (const std::exception& e) {
        // Files written before the failure stay in place.
        fmt::print(stderr, "{}\n", e.what());
        return 1;
    }
}

}  // namespace qv::score
