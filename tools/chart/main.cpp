// quorvel-chart AUDIO: prints the chart that an import of AUDIO writes, or,
// with exit code 1, why an import refuses it. It runs the import's own
// checks, analysis and generator on the calling thread.

#include <cstdio>
#include <string>

#include "analysis/clip_analysis.h"
#include "platform/audio/audio_clip.h"
#include "songimport/chart_generator.h"
#include "songimport/diy_notes_writer.h"

int main(int argc, char** argv) {
    using namespace qv;
    using namespace qv::game;
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvel-chart AUDIO\n");
        return 2;
    }
    const std::string path = argv[1];
    auto loaded = AudioClip::loadFile(path, {}, ClipStorage::Streamed);
    if (!loaded) {
        std::fprintf(stderr, "%s: refused: the file cannot be decoded (%s)\n", path.c_str(),
                     loaded.error().c_str());
        return 1;
    }
    const ClipPtr clip = *loaded;
    if (auto refusal = ChartGenerator::CheckClip(clip.get())) {
        std::fprintf(stderr, "%s: refused: %s\n", path.c_str(), refusal->reason.c_str());
        return 1;
    }
    ClipAnalysis analysis;
    analysis.AnalyzeClip(clip);
    const ChartGenerator::Result chart =
        ChartGenerator::Generate(analysis, ChartGenerator::Of(*clip));
    if (chart.refusal) {
        std::fprintf(stderr, "%s: refused: %s\n", path.c_str(), chart.refusal->reason.c_str());
        return 1;
    }
    const std::string text = DIYNotesWriter::ChartText(chart.notes);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
