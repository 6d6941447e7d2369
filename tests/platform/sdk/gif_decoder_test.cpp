#include "platform/sdk/gif_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace qv::sdk {
namespace {

using Bytes = std::vector<std::uint8_t>;

void append(Bytes& out, std::initializer_list<int> values) {
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
}

void appendText(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// A GIF of `frames` single-pixel images on a screen of the given size, with
// a two-colour table, and what `extras` adds before the first image.
Bytes tinyGif(int screenW, int screenH, int frames, const Bytes& extras = {}) {
    Bytes out;
    appendText(out, "GIF89a");
    append(out, {screenW & 0xFF, screenW >> 8, screenH & 0xFF, screenH >> 8, 0x80, 0, 0});
    append(out, {0, 0, 0, 255, 255, 255});  // black, white
    out.insert(out.end(), extras.begin(), extras.end());
    for (int i = 0; i < frames; ++i) {
        append(out, {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0});  // 1 x 1 at the corner
        // Code size 2: clear, colour 1, end, in 3-bit codes.
        append(out, {2, 2, 0x4C, 0x01, 0});
    }
    out.push_back(0x3B);
    return out;
}

Bytes loopExtension(int repeat) {
    Bytes out;
    append(out, {0x21, 0xFF, 11});
    appendText(out, "NETSCAPE2.0");
    append(out, {3, 1, repeat & 0xFF, repeat >> 8, 0});
    return out;
}

TEST(GifDecoderLayoutTest, ReadsTheLoopFromItsExtensionOnly) {
    // A comment whose text looks like the loop extension's.
    Bytes comment{0x21, 0xFE, 14};
    appendText(comment, "NETSCAPE2.0");
    append(comment, {3, 1, 7, 0});
    struct Case {
        const char* what;
        Bytes extras;
        int loop;
    };
    for (const Case& c : {Case{"repeat 7", loopExtension(7), 7}, Case{"no extension", {}, -1},
                          Case{"the tag in a comment", comment, -1}}) {
        const GifFrames gif = decodeGif(tinyGif(2, 2, 3, c.extras));
        ASSERT_EQ(gif.frames.size(), 3u) << c.what;
        EXPECT_EQ(gif.loop, c.loop) << c.what;
        EXPECT_EQ(gif.frames[0].size(), 2u * 2 * 4) << c.what;  // the whole screen
        EXPECT_EQ(gif.frames[0][0], 255) << c.what;             // white
    }
}

TEST(GifDecoderLayoutTest, RefusesBrokenBlocksAndFramesThatWouldNotFit) {
    const Bytes good = tinyGif(2, 2, 1);
    const Bytes cutBeforeTrailer(good.begin(), good.end() - 1);
    Bytes unknownBlock = cutBeforeTrailer;
    append(unknownBlock, {0x99, 0x3B});
    Bytes trailerOnly(good.begin(), good.begin() + 19);  // screen and colours: no image
    append(trailerOnly, {0x3B});
    // Every frame is decoded at the screen's size: 5 x 16 MiB is too much,
    // however small the file.
    const Bytes manyOnALargeScreen = tinyGif(2048, 2048, 5);
    for (const Bytes& bad : {unknownBlock, cutBeforeTrailer, trailerOnly, manyOnALargeScreen})
        EXPECT_TRUE(decodeGif(bad).frames.empty());
    EXPECT_EQ(decodeGif(tinyGif(2048, 2048, 3)).frames.size(), 3u);  // 48 MiB fits
}

}  // namespace
}  // namespace qv::sdk
