/*
 * Resolves a language and a font type to a font. The static GetFont takes the game's one manager,
 * loaded from the JSON asset on the first request, and passes the question to GetLocalFont, which
 * finds the group through an index of languages. Parsing is all or nothing: one malformed entry
 * rejects the whole asset, and a default-built manager takes its place.
 */
#include "data/font_manager.h"

#include <nlohmann/json.hpp>

#include "core/game_context.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace qv::game {
namespace {

// The game's font asset, loaded on the first request.
struct LoadedFontManager {
    // Empty only until the first request; a failed load fills it too, so the file is not read
    // again and the error is logged once.
    std::optional<FontManager> manager;
};

std::optional<Font> readFont(const nlohmann::json& item, std::string* error) {
    if (!item.is_object() || !item.contains("family") || !item["family"].is_string()) {
        if (error) *error = "a font needs a \"family\" text";
        return std::nullopt;
    }
    // Starts from Font's own defaults, so an item without "bold" stays bold.
    Font font;
    font.family = item["family"].get<std::string>();
    if (item.contains("bold")) {
        if (!item["bold"].is_boolean()) {
            if (error) *error = "\"bold\" must be true or false";
            return std::nullopt;
        }
        font.bold = item["bold"].get<bool>();
    }
    return font;
}

FontManager& instance() {
    auto& loaded = GameContext::current().singleton<LoadedFontManager>();
    if (!loaded.manager) {
        const auto file = GameContext::current().contentRoot() / FontManager::kAssetPath;
        // This text is logged only when the file gave no text; otherwise fromJson puts its own
        // reason here.
        std::string error = "cannot read the file";
        if (const auto text = readFileText(file))
            loaded.manager = FontManager::fromJson(*text, &error);
        if (!loaded.manager) {
            qv::log::error("{}: {}; every text uses the default font", file.string(), error);
            loaded.manager.emplace();
        }
    }
    return *loaded.manager;
}

}  // namespace

std::optional<Font> FontGroup::GetFont(int type) const {
    // Types 7 and -1 both become index 3; in a group of two fonts that is past the end, so the
    // result is empty and GetLocalFont uses defaultFont.
    const std::size_t index = type >= 0 && type <= 3 ? static_cast<std::size_t>(type) : 3;
    if (index >= Fonts.size()) return std::nullopt;
    return Fonts[index];
}

std::optional<FontManager> FontManager::fromJson(std::string_view text, std::string* error) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    FontManager manager;
    if (json.contains("defaultFont")) {
        auto font = readFont(json["defaultFont"], error);
        if (!font) return std::nullopt;
        manager.defaultFont = std::move(*font);
    }
    if (json.contains("FontGroups")) {
        const nlohmann::json& groups = json["FontGroups"];
        if (!groups.is_array()) {
            if (error) *error = "\"FontGroups\" must be a list";
            return std::nullopt;
        }
        for (const nlohmann::json& item : groups) {
            if (!item.is_object() || !item.contains("Language") || !item["Language"].is_string() ||
                (item.contains("Fonts") && !item["Fonts"].is_array())) {
                if (error) *error = "a font group needs a \"Language\" text and a \"Fonts\" list";
                return std::nullopt;
            }
            FontGroup group;
            group.Language = item["Language"].get<std::string>();
            // A group may leave out "Fonts": it is kept with an empty list, and its language then
            // gets defaultFont for every type.
            for (const nlohmann::json& fontItem : item.value("Fonts", nlohmann::json::array())) {
                auto font = readFont(fontItem, error);
                if (!font) return std::nullopt;
                group.Fonts.push_back(std::move(*font));
            }
            manager.FontGroups.push_back(std::move(group));
        }
    }
    return manager;
}

Font FontManager::GetFont(std::string_view language, int type) {
    return instance().GetLocalFont(language, type);
}

Font FontManager::GetLocalFont(std::string_view language, int type) {
    // The index is built once, so FontGroups must be complete before the first lookup; a group
    // added later is not found, and removing or reordering groups would make the stored positions
    // wrong.
    if (!isInit_) {
        for (std::size_t i = 0; i < FontGroups.size(); ++i)
            fontGroupsDic_.emplace(FontGroups[i].Language, i);  // the first group wins
        isInit_ = true;
    }
    const auto it = fontGroupsDic_.find(language);
    if (it == fontGroupsDic_.end()) return defaultFont;
    return FontGroups[it->second].GetFont(type).value_or(defaultFont);
}

}  // namespace qv::game
