// quorvel-score: renders a song's text score into its audio, charts and
// metadata, or checks the built songs against their charts.
//
//   quorvel-score SCORE --out CONTENT_DIR [--soundfont SF2] [--wav FILE]
//   quorvel-score --check CONTENT_DIR [--misses]

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "score/song_check.h"
#include "score/song_render.h"

namespace {

int usage() {
    fmt::print(stderr,
               "usage: quorvel-score SCORE --out CONTENT_DIR [--soundfont SF2] [--wav FILE]\n"
               "       quorvel-score --check CONTENT_DIR [--misses]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    qv::score::RenderOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--check" && hasValue) {
            qv::score::CheckLimits limits;
            limits.listMisses = i + 2 < argc && std::string_view(argv[i + 2]) == "--misses";
            return qv::score::checkSongs(argv[i + 1], limits);
        }
        if (arg == "--out" && hasValue)
            options.contentDir = argv[++i];
        else if (arg == "--soundfont" && hasValue)
            options.soundFont = argv[++i];
        else if (arg == "--wav" && hasValue)
            options.wavPath = argv[++i];
        else if (!arg.starts_with("--") && options.scorePath.empty())
            options.scorePath = arg;
        else
            return usage();
    }
    if (options.scorePath.empty() || options.contentDir.empty()) return usage();
    return qv::score::renderSong(options);
}
