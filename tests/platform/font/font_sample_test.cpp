// Renders a sample page in every script the game ships text in to
// font_sample.png in the build folder, to look at: Arabic must join, Thai
// marks sit on their consonants, CJK is crisp, colour tags colour.

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/font/font_library.h"

namespace qv {
namespace {

// Paints text into a plain RGB byte buffer without a GPU, so that glyph output can be judged by
// eye. The constructor fills a backdrop, then frame and draw put outlines and glyph quads on top
// of what is already there, so the order of calls is the stacking order. Both tests lay text out
// with a FontLibrary, move a y cursor down by each layout's height and save the buffer as a PNG.
// They assert only that the file was written, not how the text looks.
struct Canvas {
    int width, height;
    std::vector<std::uint8_t> rgb;

    // Rows are packed top to bottom with no padding, three bytes a pixel. For h = 1700 the integer
    // division takes shade from 30 on the first row to 59 on the last, so blue peaks at 89 and no
    // byte overflows.
    Canvas(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // A dark vertical gradient like the menus' backdrop.
                const auto shade = static_cast<std::uint8_t>(30 + 30 * y / h);
                std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
                p[0] = shade, p[1] = static_cast<std::uint8_t>(shade / 2),
                p[2] = static_cast<std::uint8_t>(shade + 30);
            }
        }
    }

    // Only size is multiplied by scale; at is already in canvas pixels. Both end coordinates are
    // drawn, so the outline lies on the box's edges.
    void frame(glm::vec2 at, glm::vec2 size, float scale) {
        const int x0 = static_cast<int>(at.x), y0 = static_cast<int>(at.y);
        const int x1 = static_cast<int>(at.x + size.x * scale),
                  y1 = static_cast<int>(at.y + size.y * scale);
        for (int x = x0; x <= x1; ++x) dot(x, y0), dot(x, y1);
        for (int y = y0; y <= y1; ++y) dot(x0, y), dot(x1, y);
    }

    // Points outside the canvas are dropped, which lets frame outline a box that runs over the
    // edge.
    void dot(int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        p[0] = 90, p[1] = 90, p[2] = 120;
    }

    // Draws the quads 1:1 as the text shader would: the texel (white with
    // coverage as alpha on R8 pages, its own colour on RGBA ones) times colour.
    void draw(FontLibrary& fonts, const TextLayout& layout, glm::vec2 at, float scale) {
        for (const auto& q : layout.quads) {
            const Texture& page = *fonts.atlasPage(q.page);
            // The scale must be the one the layout was made with: it places the quad, while the
            // bitmap's extent comes from the uvs and is not resized.
            const int qx = static_cast<int>(std::lround(at.x + q.min.x * scale));
            const int qy = static_cast<int>(std::lround(at.y + q.min.y * scale));
            // The uvs are fractions of the page. Rounding, not truncating, recovers the whole
            // texel when the float product lands just below it.
            const int u0 = static_cast<int>(std::lround(q.uvMin.x * page.width()));
            const int v0 = static_cast<int>(std::lround(q.uvMin.y * page.height()));
            const int w = static_cast<int>(std::lround((q.uvMax.x - q.uvMin.x) * page.width()));
            const int h = static_cast<int>(std::lround((q.uvMax.y - q.uvMin.y) * page.height()));
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const int px = qx + x, py = qy + y;
                    if (px < 0 || py < 0 || px >= width || py >= height) continue;
                    const int bpp = page.bytesPerPixel();
                    const std::uint8_t* texel =
                        &page.pixels()[(static_cast<std::size_t>(v0 + y) * page.width() + u0 + x) *
                                       bpp];
                    // The last byte is alpha on a four-byte page and the coverage itself on a
                    // one-byte page. Coverage 128 under a colour alpha of 0.5 gives about 0.25.
                    const float a = texel[bpp - 1] / 255.0f * q.color.a;
                    const float tint[3] = {bpp == 4 ? texel[0] / 255.0f : 1.0f,
                                           bpp == 4 ? texel[1] / 255.0f : 1.0f,
                                           bpp == 4 ? texel[2] / 255.0f : 1.0f};
                    std::uint8_t* p = &rgb[(static_cast<std::size_t>(py) * width + px) * 3];
                    const float c[3] = {q.color.r * tint[0], q.color.g * tint[1],
                                        q.color.b * tint[2]};
                    for (int k = 0; k < 3; ++k) {
                        // Blends over the existing pixel: 30 under white at a = 0.25 becomes 22.5
                        // + 63.75, stored as 86.
                        p[k] =
                            static_cast<std::uint8_t>(std::lround(p[k] * (1 - a) + 255 * c[k] * a));
                    }
                }
            }
        }
    }
};

TEST(FontSample, WritesAPageInEveryScript) {
    FontLibrary fonts;
    const float scale = 1.0f;
    Canvas canvas(1080, 1700);

    struct Block {
        std::string text;
        float size;
        HAlign align;
        float width;
    };
    const std::vector<Block> blocks{
        {"Quorvel <color=#ffcc33>Play</color> · Settings · 2:45", 64, HAlign::Left, 1000},
        {"The quick brown fox jumps over the lazy dog, then <color=#66ddff>wraps</color> neatly at "
         "the edge "
         "of its box.",
         40, HAlign::Left, 700},
        {"Привет мир! Съешь же ещё этих мягких французских булок.", 40, HAlign::Left, 700},
        {"مرحبا بالعالم 2024 — لعبة إيقاع على طريقين، اضغط في الوقت المناسب", 48, HAlign::Right,
         700},
        {"สวัสดีชาวโลก ภาษาไทยมีสระและวรรณยุกต์ที่ซ้อนกันหลายชั้นโดยไม่มีช่องว่างระหว่างคำ", 44, HAlign::Left, 700},
        {"你好世界。日本語のテキスト、한국어 텍스트도 있습니다。中文换行在任意两个汉字之间都可以。",
         40, HAlign::Left, 700},
        {"Small 24 px text stays crisp: 0123456789 Привет 你好 مرحبا สวัสดี 🎵😀", 24, HAlign::Left,
         1000},
        {"<size=56>Big</size> and <b>bold</b> and <color=#ff6688aa>translucent</color> "
         "<unknown>tag",
         40, HAlign::Center, 1000},
    };
    float y = 30;
    for (const auto& b : blocks) {
        TextStyle style;
        style.size = b.size;
        style.hAlign = b.align;
        // The height is unbounded, so the text wraps at the block's width and size.y reports the
        // height it needed.
        const auto layout = fonts.layout(b.text, style, {b.width, kUnbounded}, scale);
        const glm::vec2 at{40, y};
        // The frame goes first so that glyphs touching the edge blend over it.
        canvas.frame(at, {b.width, layout->size.y}, scale);
        canvas.draw(fonts, *layout, at, scale);
        y += layout->size.y * scale + 30;
    }
    const std::string path = std::string(QV_FONT_SAMPLE_DIR) + "/font_sample.png";
    // The writer returns 0 on failure; its last argument is the row stride in bytes.
    ASSERT_NE(0, stbi_write_png(path.c_str(), canvas.width, canvas.height, 3, canvas.rgb.data(),
                                canvas.width * 3));
    std::printf("sample page: %s\n", path.c_str());
}

// Small sizes, blown up three times with no filtering, to judge crispness
// pixel by pixel.
TEST(FontSample, WritesSmallTextMagnified) {
    FontLibrary fonts;
    Canvas canvas(440, 130);
    float y = 6;
    for (float size : {14.0f, 18.0f, 24.0f}) {
        TextStyle style;
        style.size = size;
        // With no width limit each size stays on one line.
        const auto layout =
            fonts.layout("Score 98% Привет 你好 مرحبا สวัสดี", style, {kUnbounded, kUnbounded}, 1);
        canvas.draw(fonts, *layout, {6, y}, 1);
        y += layout->size.y + 8;
    }
    const int zoom = 3;
    std::vector<std::uint8_t> big(static_cast<std::size_t>(canvas.width) * zoom * canvas.height *
                                  zoom * 3);
    for (int yy = 0; yy < canvas.height * zoom; ++yy) {
        for (int xx = 0; xx < canvas.width * zoom; ++xx) {
            // Integer division repeats each source pixel: columns 0 to 2 read pixel 0, columns 3
            // to 5 read pixel 1, and rows do the same.
            const auto* src =
                &canvas.rgb[(static_cast<std::size_t>(yy / zoom) * canvas.width + xx / zoom) * 3];
            std::copy(src, src + 3,
                      &big[(static_cast<std::size_t>(yy) * canvas.width * zoom + xx) * 3]);
        }
    }
    const std::string path = std::string(QV_FONT_SAMPLE_DIR) + "/font_sample_small.png";
    ASSERT_NE(0, stbi_write_png(path.c_str(), canvas.width * zoom, canvas.height * zoom, 3,
                                big.data(), canvas.width * zoom * 3));
}

}  // namespace
}  // namespace qv
