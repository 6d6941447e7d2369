/*
 * Produces ready-to-use textures, either decoded from a file or generated once and then shared by
 * all callers.
 */
#include "platform/render/texture_loader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/image_io.h"

namespace qv {

std::shared_ptr<Texture> loadTexture(const std::string& path) {
    auto image = loadImage(path);
    if (!image) return nullptr;
    auto texture = std::make_shared<Texture>(image->width, image->height, PixelFormat::Rgba8);
    // The decoded buffer replaces the zeroed one, so it has to hold width * height * 4 bytes to
    // match the format.
    texture->pixels() = std::move(image->pixels);
    texture->name = path;
    texture->touch();
    return texture;
}

std::shared_ptr<Texture> whiteTexture() {
    // The static is initialised once, on the first call. Every caller gets the same object, so
    // changing its pixels or filter affects them all.
    static std::shared_ptr<Texture> texture = [] {
        auto t = std::make_shared<Texture>(4, 4);
        std::fill(t->pixels().begin(), t->pixels().end(), std::uint8_t{255});
        t->name = "white";
        return t;
    }();
    return texture;
}

std::shared_ptr<Texture> glowTexture() {
    static std::shared_ptr<Texture> texture = [] {
        constexpr int kSize = 64;
        auto t = std::make_shared<Texture>(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres map to -1..1, so x = 0 gives about -0.984 and x = 63 gives 0.984,
                // symmetric about the middle.
                float dx = (x + 0.5f) / kSize * 2 - 1;
                float dy = (y + 0.5f) / kSize * 2 - 1;
                float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
                // A bright core with a long soft tail that reaches zero at the edge.
                float core = std::exp(-r * r * 10.0f);
                float tail = (1 - r) * (1 - r) * 0.55f;
                // At r = 0.5 the core is 0.082 and the tail 0.1375, giving alpha 56. Near the
                // centre the sum exceeds 1 and is clamped; corners have r = 1 and become fully
                // transparent.
                float a = std::clamp(core + tail, 0.0f, 1.0f) * (r < 1 ? 1.0f : 0.0f);
                std::uint8_t* p = &t->pixels()[(static_cast<std::size_t>(y) * kSize + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
            }
        t->name = "glow";
        t->mipmaps = true;
        return t;
    }();
    return texture;
}

}  // namespace qv
