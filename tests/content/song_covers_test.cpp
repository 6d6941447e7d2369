// Every song of every catalogue table has its own cover in the package: the
// sprite its `Cover` cell names exists under that bare name, is square, and
// no two songs share one.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "resources/package_lookup.h"

namespace qv::game {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) out.push_back(cell);
    return out;
}

// The `Cover` column of a table text: line 1 captions, line 2 field names.
std::vector<std::string> coverColumn(const fs::path& table) {
    std::ifstream in(table);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    if (lines.size() < 3) return {};
    const auto names = cells(lines[1]);
    const auto column = std::find(names.begin(), names.end(), "Cover") - names.begin();
    std::vector<std::string> covers;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const auto row = cells(lines[i]);
        covers.push_back(std::size_t(column) < row.size() ? row[column] : std::string());
    }
    return covers;
}

// Width and height from a PNG's header; zeros when it is no PNG.
std::array<std::uint32_t, 2> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    auto word = [&](int at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
               std::uint32_t(header[at + 2]) << 8 | std::uint32_t(header[at + 3]);
    };
    return {word(16), word(20)};
}

TEST(SongCovers, EverySongHasItsOwnSquareCover) {
    const PackageLookup package(QV_CONTENT_DIR);
    int tables = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(QV_CONTENT_DIR) / "Tables")) {
        if (!entry.path().filename().string().starts_with("SongData_and_")) continue;
        ++tables;
        SCOPED_TRACE(entry.path().filename().string());
        const std::vector<std::string> covers = coverColumn(entry.path());
        ASSERT_FALSE(covers.empty());
        std::set<std::string> seen;
        for (const std::string& cover : covers) {
            SCOPED_TRACE(cover);
            ASSERT_FALSE(cover.empty()) << "a song without a cover";
            EXPECT_TRUE(seen.insert(cover).second) << "two songs share a cover";
            // The sprite manager names package sprites by their path under
            // "sprites" without the extension, ignoring case.
            const auto file = package.find("sprites/" + cover + ".png");
            ASSERT_TRUE(file) << "no sprite \"" << cover << "\"";
            const auto [width, height] = pngSize(*file);
            EXPECT_GE(width, 256u);
            EXPECT_EQ(width, height);
        }
    }
    EXPECT_GE(tables, 1);
}

}  // namespace
}  // namespace qv::game
