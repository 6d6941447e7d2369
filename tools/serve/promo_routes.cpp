/*
 * Answers requests for banner pictures from a file when there is one and from a drawing otherwise.
 * The drawing hashes the name to choose colours and starting phase, computes a palette index for
 * each pixel of each frame, and passes the result to the GIF encoder. Nothing is random or stored,
 * so a name gives the same banner each time. The name is checked before it becomes part of a file
 * path.
 */
#include "promo_routes.h"

#include <httplib.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "dev_server.h"
#include "gif_writer.h"

namespace qv::serve {
namespace {

constexpr int kWidth = 456;
constexpr int kHeight = 136;
// At the picture's default delay of 10 hundredths, 8 frames loop in 0.8 seconds.
constexpr int kFrames = 8;

// 32-bit FNV-1a, which does not vary between runs as std::hash may.
std::uint32_t nameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return h;
}

// Blends each colour channel on its own: t = 0 gives a, t = 1 gives b. The added half rounds to
// nearest, so 0 and 255 at t = 0.5 give 128.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, float t) {
    auto channel = [&](int shift) {
        const float x = static_cast<float>((a >> shift) & 0xFF);
        const float y = static_cast<float>((b >> shift) & 0xFF);
        return static_cast<std::uint32_t>(x + (y - x) * t + 0.5f) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// Palette: 0-63 the sky from top to bottom, 64-95 the hills, 96-111 the
// beat bars, 112-127 the glowing disc.
GifPicture drawBanner(std::string_view name) {
    static constexpr std::uint32_t kSkies[][2] = {
        {0xff8a7a, 0x2b1d6b}, {0x4fd1c5, 0x1b2a6b}, {0xffd166, 0x7a2b6b}, {0x9b8cff, 0x12123a}};
    const std::uint32_t h = nameHash(name);
    const auto& sky = kSkies[h % 4];
    GifPicture p;
    p.width = kWidth;
    p.height = kHeight;
    for (int i = 0; i < 64; ++i) p.palette[i] = mix(sky[0], sky[1], i / 63.0f);
    for (int i = 0; i < 32; ++i) p.palette[64 + i] = mix(0x1a1040, sky[1], i / 31.0f);
    for (int i = 0; i < 16; ++i) p.palette[96 + i] = mix(sky[0], 0xffffff, i / 15.0f);
    for (int i = 0; i < 16; ++i) p.palette[112 + i] = mix(0xffe7a3, 0xffffff, i / 15.0f);
    // Between 0 and 6.27, nearly a full turn in radians, so bars and hills start at a different
    // point for different hashes.
    const float phase = static_cast<float>(h % 628) / 100.0f;
    for (int f = 0; f < kFrames; ++f) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(kWidth) * kHeight);
        // Runs from 0 to 7/8. The waves below make whole turns as t goes from 0 to 1, so the frame
        // after the last would equal the first and the loop has no jump.
        const float t = static_cast<float>(f) / kFrames;
        const float discX = kWidth * 0.78f, discY = kHeight * 0.38f;
        const float pulse = 22.0f + 4.0f * std::sin(t * 6.2832f);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Later layers overwrite earlier ones: sky, disc, bars, then hills in front. The
                // top row gets 0 and the bottom row, 135, gets 63.
                std::uint8_t c = static_cast<std::uint8_t>(y * 63 / (kHeight - 1));
                const float d = std::hypot(x - discX, y - discY);
                if (d < pulse) c = static_cast<std::uint8_t>(112 + std::min(15.0f, d / pulse * 15));
                // Beat bars rising and falling across the left half.
                const int bar = x / 24;
                // Ten bars, each 14 pixels wide in a step of 24; the last ends at x = 229.
                if (x % 24 < 14 && bar < 10) {
                    // The level stays between 0.05 and 0.65 of the height, and the factor 2 gives
                    // two beats a loop.
                    const float level =
                        0.35f + 0.3f * std::sin(bar * 0.9f + phase + t * 6.2832f * 2);
                    if (y > kHeight * (1 - level))
                        c = static_cast<std::uint8_t>(96 + (bar % 8) * 2);
                }
                const float hill =
                    kHeight * (0.78f + 0.08f * std::sin(x * 0.02f + phase + t * 6.2832f));
                // The shade moves two entries per pixel of depth and stops at 31, which keeps it
                // inside the hills' part of the palette.
                if (y > hill)
                    c = static_cast<std::uint8_t>(64 +
                                                  std::min(31, (y - static_cast<int>(hill)) * 2));
                px[static_cast<std::size_t>(y) * kWidth + x] = c;
            }
        }
        p.frames.push_back(std::move(px));
    }
    return p;
}

// With no slash allowed and no leading dot, the name stays a single file name inside the promo
// folder; "..", for one, is refused.
bool isPlainName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

}  // namespace

std::vector<std::uint8_t> promoBannerGif(std::string_view name) {
    return encodeGif(drawBanner(name));
}

void addPromoRoutes(DevServer& server, std::filesystem::path folder) {
    server.routes().Get(
        R"(/promo/([^/]+)\.gif)", [folder](const httplib::Request& req, httplib::Response& res) {
            const std::string name = req.matches[1];
            if (!isPlainName(name)) {
                res.status = 404;
                return;
            }
            std::vector<std::uint8_t> bytes;
            // The file is opened anew for each request, so a replaced picture shows without a
            // restart.
            if (std::ifstream in(folder / "promo" / (name + ".gif"), std::ios::binary); in)
                bytes.assign(std::istreambuf_iterator<char>(in), {});
            else
                bytes = promoBannerGif(name);
            // Done after both branches, so a broken.gif in the folder is cut in half too.
            if (name == "broken") bytes.resize(bytes.size() / 2);
            res.set_content(std::string(bytes.begin(), bytes.end()), "image/gif");
        });
}

}  // namespace qv::serve
