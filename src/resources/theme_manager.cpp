/*
 * Reads the colour theme asset from the package's JSON and keeps it for the running game.
 * Instance() calls Initialize() while no asset is held; that finds the file, loadFile() reads it,
 * and parse() fills the three lists through parseList() and parseGradient(). The readers below
 * parse() throw on malformed input, and parse() turns the exception into an error text and a null
 * result, so a broken asset is refused as a whole. The asset and the flag of the first attempt
 * live in the statics of the current GameContext.
 */
#include "resources/theme_manager.h"

#include <nlohmann/json.hpp>

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/base/files.h"
#include "platform/scene/world.h"
#include "resources/package_lookup.h"

namespace qv::game {
namespace {

using nlohmann::json;

// The loaded asset of the running game.
struct ThemeStatics {
    std::unique_ptr<ThemeManager> asset;
    bool tried = false;  // the package does not change: a missing asset is reported once
};

ThemeStatics& statics() {
    return GameContext::current().statics<ThemeStatics>(typeid(ThemeStatics));
}

// Gives -1 for any other character; the caller tests for it before combining two digits.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
bool parseHexColor(const std::string& text, Color& out) {
    // Both allowed lengths are odd, so after the '#' the digits come in whole pairs and text[i +
    // 1] below stays in range. "#ff8000" gives 1, 128/255 (about 0.502) and 0, and alpha keeps its
    // preset 1.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only once every digit has been accepted, so a false result leaves the caller's
    // colour as it was.
    out = Color(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

float timeOf(const json& key, const std::string& where) {
    const float t = key.at("time").get<float>();
    // Written as a negated range test so that NaN, which fails every comparison, would be refused
    // too.
    if (!(t >= 0.0f && t <= 1.0f)) throw std::runtime_error(where + ": time outside 0..1");
    return t;
}

// "colors" is required, as at() throws without it; without "alphas" the gradient is built with an
// empty alpha list.
ColorGradient parseGradient(const json& node, const std::string& where) {
    std::vector<ColorGradient::ColorKey> colors;
    for (const json& key : node.at("colors")) {
        Color c;
        const std::string text = key.at("color").get<std::string>();
        if (!parseHexColor(text, c))
            throw std::runtime_error(where + ": bad colour \"" + text + "\"");
        colors.push_back({timeOf(key, where), c});
    }
    std::vector<ColorGradient::AlphaKey> alphas;
    if (node.contains("alphas"))
        for (const json& key : node.at("alphas"))
            alphas.push_back({timeOf(key, where), key.at("alpha").get<float>()});
    return ColorGradient(std::move(colors), std::move(alphas));
}

std::vector<ThemeData> parseList(const json& root, const char* field) {
    std::vector<ThemeData> list;
    // A missing list is no error: it stays empty, and lookups in it give null.
    if (!root.contains(field)) return list;
    int position = 0;
    for (const json& entry : root.at(field)) {
        // The position goes into error texts only: a fault in the third theme is reported at
        // "themes[2]".
        const std::string where = std::string(field) + "[" + std::to_string(position++) + "]";
        ThemeData theme;
        theme.index = entry.value("index", 0);
        theme.gradient = parseGradient(entry.at("gradient"), where);
        list.push_back(std::move(theme));
    }
    return list;
}

}  // namespace

std::unique_ptr<ThemeManager> ThemeManager::parse(std::string_view text, std::string& error) {
    try {
        const json root = json::parse(text);
        if (!root.is_object()) throw std::runtime_error("not a JSON object");
        auto asset = std::make_unique<ThemeManager>();
        asset->ThemeList = parseList(root, "themes");
        asset->TopList = parseList(root, "top");
        asset->BackList = parseList(root, "back");
        return asset;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::unique_ptr<ThemeManager> ThemeManager::loadFile(const std::filesystem::path& file,
                                                     std::string& error) {
    auto text = readFileText(file);
    if (!text) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    auto asset = parse(*text, error);
    if (!asset) error = file.string() + ": " + error;
    return asset;
}

void ThemeManager::Initialize() {
    auto& s = statics();
    if (s.asset || s.tried) return;
    // Set before the lookup, so a failed attempt also counts and later calls neither search nor
    // log again.
    s.tried = true;
    PackageLookup package(GameContext::current().contentRoot());
    auto file = package.find(std::string(kAssetPath) + ".json");
    if (!file) {
        GameLog::Error("the package has no colour themes ({0}.json)", kAssetPath);
        return;
    }
    std::string error;
    s.asset = loadFile(*file, error);
    if (!s.asset) {
        GameLog::Error("colour themes unreadable: {0}", error);
        return;
    }
    s.asset->Init();
}

ThemeManager* ThemeManager::Instance() {
    if (!statics().asset) Initialize();
    // Still null after a failed load, so callers must check. The statics keep ownership of the
    // asset.
    return statics().asset.get();
}

void ThemeManager::ChangeTheme() {
    OnThemeChangeHandler.invoke(GameContext::current().world());
}

}  // namespace qv::game
