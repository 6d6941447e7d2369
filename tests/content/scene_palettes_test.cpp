// Every level scene's three palettes read apart, from one another and from
// every other scene's, by the colours that fill a thumbnail of the level:
// the fog at the horizon, the sky's top, middle and bottom, and the ground.
// Measure: the mean CIE Lab (D65) distance of those five colours, CIE76.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "level/scenery/color_reader.h"
#include "platform/base/files.h"

namespace qv::game {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = QV_CONTENT_DIR;

// Below these a thumbnail shows the same scene twice: two scenes' palettes
// must be this far apart, the three of one scene a little further.
constexpr float kBetweenScenes = 12;
constexpr float kWithinScene = 15;

using Lab = std::array<float, 3>;

Lab toLab(const Color& c) {
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    const auto f = [](float t) {
        return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

struct Palette {
    std::string scene;
    int index = 0;             // 1..3, as a chart's C marks name them
    std::vector<Lab> colours;  // fog, sky top, middle, bottom, ground
};

float distance(const Palette& a, const Palette& b) {
    float sum = 0;
    for (std::size_t i = 0; i < a.colours.size(); ++i) {
        const Lab& p = a.colours[i];
        const Lab& q = b.colours[i];
        sum += std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
    }
    return sum / static_cast<float>(a.colours.size());
}

// The scene names of the scene table (line 1 captions, line 2 field names).
std::vector<std::string> sceneNames() {
    const auto text = readFileText(kContent / "Tables/SceneData_NewPd.txt");
    EXPECT_TRUE(text);
    std::vector<std::string> names;
    const std::regex row(R"(^\d+\t([^\t]+)\t)");
    std::smatch m;
    std::string rest = text ? *text : "";
    for (std::size_t at = 0; at < rest.size();) {
        std::size_t end = rest.find('\n', at);
        if (end == std::string::npos) end = rest.size();
        const std::string line = rest.substr(at, end - at);
        if (std::regex_search(line, m, row)) names.push_back(m[1]);
        at = end + 1;
    }
    return names;
}

// The colour id of the ground: the first recoloured piece under GroundParent.
std::string groundId(const std::string& scene) {
    const auto text = readFileText(kContent / "scenes" / (scene + ".xml"));
    if (!text) return {};
    const auto at = text->find("name=\"GroundParent\"");
    std::smatch m;
    const std::string after = at == std::string::npos ? "" : text->substr(at);
    return std::regex_search(after, m, std::regex(R"re(colorChangeId="([^"]+)")re"))
               ? m[1]
               : std::string();
}

std::vector<Palette> palettesOf(const std::string& scene) {
    const auto text = readFileText(kContent / "Configs/ColorConfig" / (scene + ".csv"));
    if (!text) {
        ADD_FAILURE() << scene << ": no colour table";
        return {};
    }
    const std::string ground = groundId(scene);
    EXPECT_FALSE(ground.empty()) << scene << ": no recoloured ground under GroundParent";
    std::vector<Palette> out(3);
    for (const std::string& key : {std::string("fog"), std::string("sky_top"),
                                   std::string("sky_middle"), std::string("sky_bottom"), ground}) {
        const ColorReader* found = nullptr;
        const auto rows = parseColorTable(*text);
        for (const ColorTableRow& row : rows)
            if (row.reader.name == key) found = &row.reader;
        for (int i = 0; i < 3; ++i) {
            const auto colour = found ? found->colorOf(i) : std::nullopt;
            EXPECT_TRUE(colour) << scene << ": no colour " << key << " in palette " << i + 1;
            out[static_cast<std::size_t>(i)].colours.push_back(toLab(colour.value_or(Color())));
        }
    }
    for (int i = 0; i < 3; ++i) {
        out[static_cast<std::size_t>(i)].scene = scene;
        out[static_cast<std::size_t>(i)].index = i + 1;
    }
    return out;
}

TEST(ScenePalettes, NoTwoPalettesOfOneOrTwoScenesLookAlike) {
    std::vector<Palette> all;
    for (const std::string& scene : sceneNames())
        for (Palette& p : palettesOf(scene)) all.push_back(std::move(p));
    ASSERT_GE(all.size(), 3u * 14);
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const bool same = all[i].scene == all[j].scene;
            const float least = same ? kWithinScene : kBetweenScenes;
            EXPECT_GE(distance(all[i], all[j]), least)
                << all[i].scene << " palette " << all[i].index << " and " << all[j].scene
                << " palette " << all[j].index;
        }
}

}  // namespace
}  // namespace qv::game
