#include "platform/canvas/sprite_atlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/render/image_io.h"
#include "platform/render/pixel_image.h"
#include "platform/render/texture.h"

namespace qv {
namespace {

// A w x h image of one colour, its top-left texel marked white.
PixelImage solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    PixelImage img;
    img.width = w;
    img.height = h;
    img.pixels.resize(std::size_t(w) * h * 4);
    for (int i = 0; i < w * h; ++i) {
        std::uint8_t* p = &img.pixels[std::size_t(i) * 4];
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = 255;
    }
    std::fill_n(img.pixels.begin(), 4, 255);
    return img;
}

// The RGBA texel of a sprite's page under the given uv.
const std::uint8_t* texelAt(const Sprite& s, glm::vec2 uv) {
    const Texture& t = *s.texture;
    int x = std::min(t.width() - 1, static_cast<int>(uv.x * t.width()));
    int y = std::min(t.height() - 1, static_cast<int>(uv.y * t.height()));
    return &t.pixels()[(std::size_t(y) * t.width() + x) * 4];
}

TEST(SpriteAtlasTest, SidecarSettingsAreReadAndBadLinesSkipped) {
    SpriteSettings s = parseSpriteSettings(
        "# card\nborder 24 20 24 28\npivot 0.5 0\nppu 2\nshadow yes\n", "card.sprite");
    EXPECT_EQ(s.border, glm::vec4(24, 20, 24, 28));
    EXPECT_EQ(s.pivot, glm::vec2(0.5f, 0));
    EXPECT_EQ(s.pixelsPerUnit, 2);
    EXPECT_EQ(parseSpriteSettings("ppu -1").pixelsPerUnit, 1);
}

TEST(SpriteAtlasTest, FolderPacksIntoOnePageWithUvsOnTheRightTexels) {
    auto dir = std::filesystem::temp_directory_path() / "qv_sprite_atlas_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(writePng((dir / "card.png").string(), solid(40, 30, 0, 0, 255)));
    ASSERT_TRUE(writePng((dir / "dot.png").string(), solid(8, 8, 255, 0, 0)));
    std::ofstream(dir / "card.sprite") << "border 10 10 10 10\n";
    std::ofstream(dir / "notes.txt") << "not a sprite";

    auto atlas = SpriteAtlas::loadFolder(dir.string());
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->names(), (std::vector<std::string>{"card", "dot"}));
    EXPECT_EQ(atlas->pages().size(), 1u);
    auto card = atlas->find("card");
    auto dot = atlas->find("dot");
    ASSERT_TRUE(card && dot);
    EXPECT_EQ(card->texture, dot->texture);  // one page: one batch
    EXPECT_EQ(card->size(), glm::vec2(40, 30));
    EXPECT_EQ(card->border, glm::vec4(10));
    EXPECT_EQ(dot->border, glm::vec4(0));
    // The sprite's top-left corner (fraction 0, 1) is its marked texel, the
    // middle its colour.
    const std::uint8_t* corner = texelAt(*card, card->uvAt({0.01f, 0.99f}));
    EXPECT_EQ(corner[1], 255);
    const std::uint8_t* middle = texelAt(*card, card->uvAt({0.5f, 0.5f}));
    EXPECT_EQ(middle[0], 0);
    EXPECT_EQ(middle[2], 255);
    EXPECT_EQ(texelAt(*dot, dot->uvAt({0.5f, 0.5f}))[0], 255);
    // The margin repeats the edge, so filtering at the border stays on colour.
    glm::vec2 justOutside = dot->uvAt({1, 0.5f}) + glm::vec2(1.0f / dot->texture->width(), 0);
    EXPECT_EQ(texelAt(*dot, justOutside)[0], 255);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qv
