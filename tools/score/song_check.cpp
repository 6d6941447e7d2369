/*
 * Holds finished songs against limits: it reads each metadata file in the songs folder, decodes
 * the audio it names, measures length, loudness and onsets, then matches the chart notes with
 * those onsets. checkSongs hands the songs to worker threads, and each worker fills one SongResult
 * at a time through checkSong, which calls checkChart per chart. Failures gather as text in the
 * SongResult, so several can be reported for one song. The table is printed after the workers have
 * been joined, and a failure turns the exit code to 1.
 */
#include "score/song_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/audio/audio_decoder.h"
#include "score/chart.h"
#include "score/chart_rules.h"
#include "score/envelope_onset_detector.h"
#include "score/loudness.h"
#include "score/onset_detector.h"

namespace qv::score {
namespace {

namespace fs = std::filesystem;

// Added only for a chart that could be read; a missing or unreadable one leaves a failure and no
// table row.
struct ChartResult {
    std::string name;
    std::string kind;  // normal, hard, tutorial
    ChartStats stats;
    OnsetMatch match;     // against the spectral onsets
    OnsetMatch envelope;  // against the band envelope onsets, found another way
    OnsetMatch control;   // the same notes half a sixteenth late: should mostly miss
};

struct SongResult {
    // Has to stay the first member: checkSongs creates each entry from its path alone by aggregate
    // initialisation.
    fs::path meta;
    std::string name;
    int id = 0;
    double bpm = 0;
    double seconds = 0;
    double loudness = 0;
    double peakDb = 0;
    double truePeakDb = 0;
    std::vector<ChartResult> charts;
    std::vector<std::string> failures;
};

// The song's onsets found by two independent methods: a note counts as on a
// sound only when each of them agrees on its own.
struct SongOnsets {
    std::vector<double> spectral;
    std::vector<double> envelope;
};

// Binary mode leaves line endings as they are. A file that cannot be opened gives an empty string,
// which the JSON parser in checkSong rejects with an exception.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A broken rule is recorded but does not end the check, so the notes are still measured; only a
// chart that cannot be read returns early.
void checkChart(const fs::path& content, const std::string& chart, const std::string& kind,
                const SongOnsets& onsets, const CheckLimits& limits, double bpm, SongResult& song) {
    const fs::path path = content / "Notes" / (chart + ".txt");
    std::vector<ChartRow> rows;
    std::string error;
    if (!fs::exists(path)) {
        song.failures.push_back(fmt::format("{}: missing", path.string()));
        return;
    }
    if (!readChartText(readFile(path), rows, error)) {
        song.failures.push_back(fmt::format("{}: {}", path.string(), error));
        return;
    }
    for (const ChartProblem& p : checkChartRules(rows))
        song.failures.push_back(
            fmt::format("{}: {} at {} ms: {}", chart, p.rule, p.atMs, p.detail));
    ChartResult r;
    r.name = chart;
    r.kind = kind;
    r.stats = chartStats(rows);
    std::vector<double> times;
    std::vector<double> shifted;
    // A beat is 60 / bpm seconds, and half a sixteenth is an eighth of it. At 120 bpm that is 62.5
    // ms and at 170 bpm about 44 ms, both outside the default tolerance of 25 ms.
    const double halfSixteenth = 60.0 / bpm / 8.0;
    for (const ChartRow& row : rows) {
        if (row.isCheckpoint()) continue;
        times.push_back(row.startMs / 1000.0);
        shifted.push_back(row.startMs / 1000.0 + halfSixteenth);
    }
    r.match = matchOnsets(times, onsets.spectral, limits.onsetToleranceMs);
    r.envelope = matchOnsets(times, onsets.envelope, limits.onsetToleranceMs);
    if (limits.listMisses) {
        // Each time is matched in a list of its own, so a count of zero pins the miss on that
        // note. Workers print this straight away, so lines of different songs can come in any
        // order.
        for (const auto& [found, method] :
             {std::pair{&onsets.spectral, "spectral"}, std::pair{&onsets.envelope, "envelope"}}) {
            std::string misses;
            for (double t : times)
                if (matchOnsets({t}, *found, limits.onsetToleranceMs).matched == 0)
                    misses += fmt::format(" {:.3f}", t);
            if (!misses.empty()) fmt::print("{}: no {} onset at{}\n", chart, method, misses);
        }
    }
    // The control is shown as ctl% and fails nothing. A high value means that onsets lie so close
    // together that a shifted note matches too, which makes the other two shares say little.
    r.control = matchOnsets(shifted, onsets.spectral, limits.onsetToleranceMs);
    for (const auto& [m, method] :
         {std::pair{&r.match, "spectral"}, std::pair{&r.envelope, "envelope"}})
        if (m->share() < limits.minOnsetShare)
            song.failures.push_back(fmt::format("{}: only {:.1f} % of notes on a {} onset", chart,
                                                100.0 * m->share(), method));
    // A tutorial has no density range, so the null pointer skips the test. Both ends belong to the
    // range: with the defaults, 3.0 notes a second passes as normal and as hard.
    const double* range = kind == "normal" ? limits.normalDensity
                          : kind == "hard" ? limits.hardDensity
                                           : nullptr;
    if (range && (r.stats.notesPerSecond < range[0] || r.stats.notesPerSecond > range[1]))
        song.failures.push_back(fmt::format("{}: {:.2f} notes a second, outside {}..{}", chart,
                                            r.stats.notesPerSecond, range[0], range[1]));
    song.charts.push_back(r);
}

// Values out of range are recorded and the work goes on, while unparsable metadata or audio that
// does not open ends it, since the later steps need the samples. Such a song has no charts to
// list.
void checkSong(const fs::path& content, SongResult& song, const CheckLimits& limits) {
    nlohmann::json meta;
    try {
        meta = nlohmann::json::parse(readFile(song.meta));
    } catch (const std::exception& e) {
        song.failures.push_back(fmt::format("{}: {}", song.meta.string(), e.what()));
        return;
    }
    song.name = meta.value("name", "");
    song.id = meta.value("id", 0);
    song.bpm = meta.value("bpm", 0.0);
    if (song.bpm < limits.bpm[0] || song.bpm > limits.bpm[1])
        song.failures.push_back(
            fmt::format("tempo {} outside {}..{}", song.bpm, limits.bpm[0], limits.bpm[1]));
    const fs::path audio = content / meta.value("audio", "");
    auto opened = AudioDecoder::openFile(audio.string());
    if (!opened) {
        song.failures.push_back(opened.error());
        return;
    }
    AudioDecoder& decoder = **opened;
    // The fixed format is what lets the code below count two floats a frame and pass 44100 as the
    // rate.
    decoder.setOutputFormat(44100, 2);
    std::vector<float> stereo;
    std::vector<float> block(2 * 8192);
    for (;;) {
        const std::int64_t n = decoder.read(block.data(), 8192);
        if (n <= 0) break;
        stereo.insert(stereo.end(), block.begin(), block.begin() + 2 * n);
    }
    if (decoder.damaged()) song.failures.push_back("the audio is damaged");
    const std::int64_t frames = static_cast<std::int64_t>(stereo.size() / 2);
    song.seconds = double(frames) / 44100.0;
    if (song.seconds < limits.lengthSeconds[0] || song.seconds > limits.lengthSeconds[1])
        song.failures.push_back(fmt::format("{:.1f} s long, outside {}..{} s", song.seconds,
                                            limits.lengthSeconds[0], limits.lengthSeconds[1]));
    song.loudness = integratedLoudness(stereo.data(), frames, 44100);
    const double peak = samplePeak(stereo.data(), frames);
    song.peakDb = toDecibels(peak);
    song.truePeakDb = toDecibels(truePeak(stereo.data(), frames));
    if (peak >= 1.0) song.failures.push_back("samples at full scale: the song clips");

    std::vector<float> mono(static_cast<std::size_t>(frames));
    for (std::int64_t i = 0; i < frames; ++i)
        mono[static_cast<std::size_t>(i)] = 0.5f * (stereo[static_cast<std::size_t>(2 * i)] +
                                                    stereo[static_cast<std::size_t>(2 * i + 1)]);
    const SongOnsets onsets{detectOnsets(mono.data(), frames, 44100),
                            detectEnvelopeOnsets(mono.data(), frames, 44100)};

    checkChart(content, meta.value("chart", song.name), "normal", onsets, limits, song.bpm, song);
    // renderSong writes null here when a song has no hard chart, so finding the key is not enough:
    // get would throw on null.
    if (meta.contains("hard_chart") && meta["hard_chart"].is_string())
        checkChart(content, meta["hard_chart"].get<std::string>(), "hard", onsets, limits, song.bpm,
                   song);
    if (meta.contains("tutorial"))
        checkChart(content, meta["tutorial"].value("chart", ""), "tutorial", onsets, limits,
                   song.bpm, song);
}

}  // namespace

int checkSongs(const std::string& contentDir, const CheckLimits& limits) {
    const fs::path content(contentDir);
    std::vector<SongResult> songs;
    const fs::path folder = content / "Sounds" / "Songs";
    // Iterating over a folder that does not exist would throw; the test lets a missing folder end
    // like an empty one, with the message below.
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".json") songs.push_back({entry.path()});
    if (songs.empty()) {
        fmt::print(stderr, "no songs in {}\n", folder.string());
        return 1;
    }
    // Directory order is unspecified, so sorting keeps the table stable. It must be done before
    // the workers start, as they hold references into the vector.
    std::sort(songs.begin(), songs.end(),
              [](const SongResult& a, const SongResult& b) { return a.meta < b.meta; });

    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0, hence the lower bound of one. Eight cores and three songs
    // give three threads.
    const unsigned count = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(),
                                                           static_cast<unsigned>(songs.size())));
    for (unsigned w = 0; w < count; ++w)
        workers.emplace_back([&] {
            // The atomic increment gives each index to one worker, so no two write the same
            // SongResult and no lock is needed.
            for (std::size_t i = next++; i < songs.size(); i = next++)
                checkSong(content, songs[i], limits);
        });
    for (std::thread& t : workers) t.join();

    fmt::print(
        "{:<18} {:>4} {:>5} {:>6} {:>6} {:>6}  {:<22} {:>5} {:>5} {:>4} {:>4} {:>3} {:>3} "
        "{:>4} {:>6} {:>5} {:>5} {:>6}\n",
        "song", "id", "bpm", "len s", "LUFS", "dBTP", "chart", "notes", "n/s", "hold", "dbl", "dia",
        "bmb", "boss", "onset%", "env%", "ctl%", "off ms");
    double lowest = 1e9, highest = -1e9;
    bool ok = true;
    for (const SongResult& s : songs) {
        lowest = std::min(lowest, s.loudness);
        highest = std::max(highest, s.loudness);
        bool first = true;
        for (const ChartResult& c : s.charts) {
            const std::string head =
                first ? fmt::format("{:<18} {:>4} {:>5.0f} {:>6.1f} {:>6.1f} {:>6.1f}", s.name,
                                    s.id, s.bpm, s.seconds, s.loudness, s.truePeakDb)
                      : fmt::format("{:<18} {:>4} {:>5} {:>6} {:>6} {:>6}", "", "", "", "", "", "");
            first = false;
            fmt::print(
                "{}  {:<22} {:>5} {:>5.2f} {:>4} {:>4} {:>3} {:>3} {:>4} {:>6.1f} {:>5.1f} "
                "{:>5.1f} {:>6.1f}\n",
                head, fmt::format("{} ({})", c.name, c.kind), c.stats.playable,
                c.stats.notesPerSecond, c.stats.holds, c.stats.doubles, c.stats.diamonds,
                c.stats.bombs, c.stats.bosses, 100.0 * c.match.share(), 100.0 * c.envelope.share(),
                100.0 * c.control.share(), c.match.meanOffsetMs);
        }
        for (const std::string& f : s.failures) {
            // The name is empty when the metadata could not be parsed, so the file name is printed
            // instead.
            fmt::print("  FAIL {}: {}\n", s.name.empty() ? s.meta.filename().string() : s.name, f);
            ok = false;
        }
    }
    fmt::print("loudness {:.1f} .. {:.1f} LUFS, spread {:.2f} LU (at most {})\n", lowest, highest,
               highest - lowest, limits.maxLoudnessSpread);
    if (highest - lowest > limits.maxLoudnessSpread) {
        fmt::print("  FAIL loudness differs by more than {} LU across songs\n",
                   limits.maxLoudnessSpread);
        ok = false;
    }
    fmt::print("{} songs: {}\n", songs.size(), ok ? "all good" : "FAILED");
    return ok ? 0 : 1;
}

}  // namespace qv::score
