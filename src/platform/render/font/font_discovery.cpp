/*
 * Turns a family name or a character into an installed font file by asking fontconfig for its best
 * match. Both lookups start from one base pattern of weight, slant and scalability, add their own
 * criterion and pass it to match, which completes the pattern, runs the search and copies the
 * answer into a FontFace. The configuration is loaded once, in the constructor; when that fails,
 * each lookup finds nothing.
 */
#include "platform/render/font/font_discovery.h"

#include <fontconfig/fontconfig.h>

#include "platform/base/log.h"

namespace qv {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// The string belongs to the pattern, so it is copied out before the pattern is destroyed.
std::string fcString(FcPattern* p, const char* object) {
    FcChar8* s = nullptr;
    if (FcPatternGetString(p, object, 0, &s) != FcResultMatch || s == nullptr) return {};
    return reinterpret_cast<const char*>(s);
}

int fcInt(FcPattern* p, const char* object, int fallback) {
    int v = fallback;
    FcPatternGetInteger(p, object, 0, &v);
    return v;
}

// A face can carry several family names, for instance in different languages, so each is tried
// until the index runs past the last.
bool hasFamily(FcPattern* p, std::string_view family) {
    const std::string wanted(family);
    for (int n = 0;; ++n) {
        FcChar8* s = nullptr;
        if (FcPatternGetString(p, FC_FAMILY, n, &s) != FcResultMatch) return false;
        if (FcStrCmpIgnoreCase(s, reinterpret_cast<const FcChar8*>(wanted.c_str())) == 0)
            return true;
    }
}

PatternPtr basePattern(bool bold) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    return pattern;
}

}  // namespace

struct FontDiscovery::Config {
    FcConfig* fc = nullptr;
    ~Config() {
        if (fc != nullptr) FcConfigDestroy(fc);
    }

    // Fontconfig always answers with its best match; only the family asked
    // for (when one is) counts.
    std::optional<FontFace> match(FcPattern* pattern, std::string_view family) const {
        if (fc == nullptr) return std::nullopt;
        // FcFontMatch expects both substitutions to have been applied first.
        FcConfigSubstitute(fc, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        PatternPtr found(FcFontMatch(fc, pattern, &result));
        if (!found || result != FcResultMatch) return std::nullopt;
        if (!family.empty() && !hasFamily(found.get(), family)) return std::nullopt;
        FontFace face;
        face.family = family.empty() ? fcString(found.get(), FC_FAMILY) : std::string(family);
        face.path = fcString(found.get(), FC_FILE);
        face.index = fcInt(found.get(), FC_INDEX, 0);
        // Reports the weight found, not the one asked for: a family with only a regular face
        // answers a bold request with bold false.
        face.bold = fcInt(found.get(), FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_DEMIBOLD;
        if (face.path.empty()) return std::nullopt;
        return face;
    }
};

FontDiscovery::FontDiscovery() : config_(std::make_unique<Config>()) {
    config_->fc = FcInitLoadConfigAndFonts();
    if (config_->fc == nullptr)
        log::error("fonts: the font configuration failed to load; text will not draw");
}

FontDiscovery::~FontDiscovery() = default;

std::optional<FontFace> FontDiscovery::find(std::string_view family, bool bold) const {
    PatternPtr pattern = basePattern(bold);
    const std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    return config_->match(pattern.get(), family);
}

std::optional<FontFace> FontDiscovery::findCovering(char32_t c, bool bold) const {
    PatternPtr pattern = basePattern(bold);
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, c);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, set);
    // The pattern keeps its own reference to the set, so ours can go.
    FcCharSetDestroy(set);
    return config_->match(pattern.get(), {});
}

}  // namespace qv
