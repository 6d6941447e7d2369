#pragma once
// Fonts per UI language, from the package asset "Font/FontManager.json":
//
//   {"defaultFont": {"family": "Quicksand", "bold": true},
//    "FontGroups": [{"Language": "Thai",
//                    "Fonts": [{"family": "Quicksand", "bold": true}, ...]}, ...]}
//
// A group's Fonts are indexed by font type: 0 Normal, 1 Bold, 2 Italic,
// 3 BoldAndItalic (any other type takes entry 3). A font is a family that the
// text layout starts from; scripts the family lacks (Arabic, Thai, CJK...)
// come from the layout's fallback chain, so one family serves every language.
// A language without a group, or a type without a font, gets defaultFont; a
// missing or unreadable asset is logged once and gives Quicksand Bold.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::game {

struct Font {
    std::string family = "Quicksand";
    bool bold = true;
    friend bool operator==(const Font&, const Font&) = default;
};

class FontGroup {
  public:
    std::string Language;     // a platform language name
    std::vector<Font> Fonts;  // by font type

    // Entry `type` (0..3; any other type reads entry 3); none past the end.
    std::optional<Font> GetFont(int type) const;
};

class FontManager {
  public:
    static constexpr std::string_view kAssetPath = "Font/FontManager.json";

    std::vector<FontGroup> FontGroups;
    Font defaultFont;

    // Reads the asset's JSON; nullopt (reason in *error) when malformed.
    static std::optional<FontManager> fromJson(std::string_view text, std::string* error = nullptr);

    // The font for a platform language and a font type, from the game's
    // instance (loaded from the package on first use).
    static Font GetFont(std::string_view language, int type);

    // The first group of a language wins; the map is filled on first use.
    Font GetLocalFont(std::string_view language, int type);
    bool IsInit() const { return isInit_; }

  private:
    std::map<std::string, std::size_t, std::less<>> fontGroupsDic_;  // index into FontGroups
    bool isInit_ = false;
};

}  // namespace qv::game
