// quorvel-sfx: renders a sound effect recipe (a small text file) to Ogg Vorbis.
//
//   quorvel-sfx RECIPE --out FILE.ogg [--wav FILE.wav]

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "score/ogg_writer.h"
#include "score/score.h"
#include "sfx/sfx_recipe.h"
#include "sfx/sfx_render.h"

int main(int argc, char** argv) {
    std::string recipePath, outPath, wavPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc)
            outPath = argv[++i];
        else if (arg == "--wav" && i + 1 < argc)
            wavPath = argv[++i];
        else if (!arg.starts_with("--") && recipePath.empty())
            recipePath = arg;
        else
            recipePath.clear(), i = argc;
    }
    if (recipePath.empty() || outPath.empty()) {
        fmt::print(stderr, "usage: quorvel-sfx RECIPE --out FILE.ogg [--wav FILE.wav]\n");
        return 2;
    }
    try {
        const qv::sfx::Recipe recipe = qv::sfx::loadRecipe(recipePath);  // errors name the line
        qv::score::StereoPcm pcm;
        try {
            pcm = qv::sfx::renderRecipe(recipe);
        } catch (const qv::sfx::SfxError& e) {
            throw qv::sfx::SfxError(fmt::format("{}: {}", recipePath, e.what()));
        }
        std::filesystem::create_directories(std::filesystem::path(outPath).parent_path());
        // Effects are short: the highest quality costs little and keeps the attack sharp.
        qv::score::writeOggVorbis(pcm, outPath, 8.0);
        if (!wavPath.empty()) qv::score::writeWave(pcm, wavPath);
    } catch (const qv::sfx::SfxError& e) {
        fmt::print(stderr, "{}\n", e.what());
        return 1;
    } catch (const qv::score::ScoreError& e) {
        fmt::print(stderr, "{}\n", e.what());
        return 1;
    }
    return 0;
}
