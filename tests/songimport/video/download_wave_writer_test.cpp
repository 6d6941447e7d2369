/*
 * Writes small WAV files with WaveWriter and checks them byte by byte against the expected layout.
 * The helpers read a file back whole and pick numbers and tags out of it at fixed offsets. The
 * tests cover the header for several formats, the conversion of single samples, a stream without
 * samples and the refusal to overwrite. A file is read only after its writer was closed or
 * destroyed, since sizes and samples must be on disk by then.
 */
#include "songimport/video/download_wave_writer.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/temp_dir.h"

namespace qv::game {
namespace {

std::vector<std::uint8_t> readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies the bytes because an offset such as 42 is not aligned for a 32-bit read. The result
// follows the host's byte order, so the checks expect a little-endian machine, as WAV fields are
// little-endian.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint16_t v = 0;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return {reinterpret_cast<const char*>(b.data() + at), 4};
}

struct HeaderCase {
    int channels, rate, bits;
    std::uint16_t formatTag;
    // dataTagAt is 12 + 8 + formatSize, plus 12 when a fact chunk comes before the data: 38 for
    // plain 16-bit, 12 + 8 + 18 + 12 = 50 for wider samples, and 12 + 8 + 40 + 12 = 72 for more
    // than two channels.
    std::uint32_t formatSize, dataTagAt;
    std::uint32_t mask;  // extensible only
};

TEST(WaveWriterTest, HeaderLayoutFollowsChannelsAndWidth) {
    const HeaderCase cases[] = {
        {2, 48000, 16, 1, 18, 38, 0},        {1, 44100, 16, 1, 18, 38, 0},
        {2, 44100, 24, 1, 18, 50, 0},        {2, 44100, 32, 3, 18, 50, 0},
        {6, 48000, 16, 65534, 40, 72, 0x3F}, {3, 48000, 16, 65534, 40, 72, 0x7},
    };
    qv::test::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " ch, " << c.bits << " bits");
        const auto file = dir / "out.wav";
        // Twelve samples divide evenly by 1, 2, 3 and 6 channels, so each case writes whole
        // frames.
        const std::int16_t frames[] = {1000, -1000, 2000, -2000, 3000, -3000,
                                       4000, -4000, 5000, -5000, 6000, -6000};
        {
            auto writer = WaveWriter::open(file, {c.channels, c.rate, c.bits}, true);
            ASSERT_TRUE(writer) << writer.error();
            (*writer)->Write(frames, sizeof(frames));
            ASSERT_TRUE((*writer)->Close());
        }
        const auto b = readAll(file);
        const auto block = static_cast<std::uint32_t>(c.channels * (c.bits / 8));
        // The input is always 16-bit and the writer converts it to the target width: at 24 bits
        // the 12 samples take 36 bytes.
        const std::uint32_t dataBytes = 12 * (c.bits / 8);
        ASSERT_EQ(b.size(), c.dataTagAt + 8 + dataBytes);
        EXPECT_EQ(tag(b, 0), "RIFF");
        // The RIFF size leaves out its own tag and size field, 8 bytes in all.
        EXPECT_EQ(u32(b, 4), b.size() - 8);
        EXPECT_EQ(tag(b, 8), "WAVE");
        EXPECT_EQ(u32(b, 16), c.formatSize);
        EXPECT_EQ(u16(b, 20), c.formatTag);
        EXPECT_EQ(u16(b, 22), c.channels);
        EXPECT_EQ(u32(b, 24), static_cast<std::uint32_t>(c.rate));
        EXPECT_EQ(u32(b, 28), c.rate * block);
        EXPECT_EQ(u16(b, 32), block);
        EXPECT_EQ(u16(b, 34), c.bits);
        EXPECT_EQ(tag(b, c.dataTagAt), "data");
        EXPECT_EQ(u32(b, c.dataTagAt + 4), b.size() - (c.dataTagAt + 8));
        if (c.dataTagAt > 38) {
            const std::uint32_t factAt = c.dataTagAt - 12;
            EXPECT_EQ(tag(b, factAt), "fact");
            // The fact chunk counts frames, not samples: 24-bit stereo gives 36 / 6 = 6.
            EXPECT_EQ(u32(b, factAt + 8), dataBytes / block);
        }
        if (c.formatTag == 65534) {
            // The extension takes the 22 bytes by which the 40-byte format exceeds the 18-byte
            // one. The mask sets one low bit per channel, so 3 channels give 0x7.
            EXPECT_EQ(u16(b, 36), 22);
            EXPECT_EQ(u32(b, 40), c.mask);
            EXPECT_EQ(b[44], 1);  // the PCM sub-format
            EXPECT_EQ(b[59], 0x71);
        }
    }
}

TEST(WaveWriterTest, SixteenBitSamplesAreCopiedAndOthersConverted) {
    qv::test::TempDir dir;
    {
        // Close() is not called here; leaving the block destroys the writer, and the samples must
        // be in the file after that.
        auto writer = WaveWriter::open(dir / "a.wav", {1, 8000, 16}, true);
        ASSERT_TRUE(writer);
        (*writer)->WriteSample(std::int16_t{-12345});
        (*writer)->WriteSample(1.0f);
        (*writer)->WriteSample(std::uint8_t{128});  // 8-bit silence
    }
    const auto b = readAll(dir / "a.wav");
    ASSERT_EQ(b.size(), 46u + 6u);
    EXPECT_EQ(static_cast<std::int16_t>(u16(b, 46)), -12345);
    // Full scale 1.0f becomes the largest 16-bit value, and the unsigned 8-bit midpoint 128
    // becomes 0.
    EXPECT_EQ(static_cast<std::int16_t>(u16(b, 48)), 32767);
    EXPECT_EQ(static_cast<std::int16_t>(u16(b, 50)), 0);
}

TEST(WaveWriterTest, EmptyStreamGivesValidHeaderAndSettersRefuseOddWidths) {
    qv::test::TempDir dir;
    auto writer = WaveWriter::open(dir / "e.wav", {2, 44100, 16}, true);
    ASSERT_TRUE(writer);
    (*writer)->setBitsPerSample(20);
    // A refused width leaves the old value in place. The original resolution turns down 24 but
    // takes 32.
    EXPECT_EQ((*writer)->BitsPerSample(), 16);
    (*writer)->setOrigResolution(24);
    EXPECT_EQ((*writer)->OrigResolution(), 16);
    (*writer)->setOrigResolution(32);
    EXPECT_EQ((*writer)->OrigResolution(), 32);
    ASSERT_TRUE((*writer)->Close());
    const auto b = readAll(dir / "e.wav");
    ASSERT_EQ(b.size(), 46u);
    // With no samples the file is the bare 46-byte header: the RIFF size is 46 - 8 = 38 and the
    // data size is 0.
    EXPECT_EQ(u32(b, 4), 38u);
    EXPECT_EQ(u32(b, 42), 0u);
}

TEST(WaveWriterTest, ExistingFileIsKeptUnlessRewriting) {
    qv::test::TempDir dir;
    std::ofstream(dir / "x.wav") << "keep";
    auto refused = WaveWriter::open(dir / "x.wav", {2, 44100, 16}, false);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "The file " + (dir / "x.wav").string() + " already exists!");
    // The four bytes of "keep" are still there, so the refusal came before the file was truncated.
    EXPECT_EQ(readAll(dir / "x.wav").size(), 4u);
    EXPECT_TRUE(WaveWriter::open(dir / "x.wav", {2, 44100, 16}, true));
}

}  // namespace
}  // namespace qv::game
