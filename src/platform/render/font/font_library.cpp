/*
 * Lays out styled text and draws its glyphs into an atlas. FontLibrary forwards to Impl, which
 * hands itself to layoutText as the TextShaper: shape picks a font file for each character from
 * its family's fallback chain and has raqm place the glyphs, and glyph rasterises each one once.
 * Files, families and sized faces are known by their index in vectors that only grow until
 * destruction, so an id stays good; the FreeType face behind a sized face may be closed and opened
 * again. Finished layouts are kept in a cache and shared with callers.
 */
#include "platform/render/font/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <raqm.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/font/font_discovery.h"
#include "platform/render/font/glyph_atlas.h"
#include "platform/render/font/layout_cache.h"
#include "platform/render/font/line_breaks.h"
#include "platform/render/font/rich_text.h"
#include "platform/render/font/text_layouter.h"
#include "platform/render/font/text_shaper.h"

namespace qv {

namespace {

constexpr std::array<std::string_view, 6> kFallbackFamilies{
    "Noto Sans",            // Cyrillic, Greek, extended Latin
    "Noto Sans Arabic",     //
    "Noto Sans Thai",       //
    "Noto Sans CJK SC",     // Chinese, kana, hangul
    "WenQuanYi Micro Hei",  // CJK when the Noto collection is missing
    "Noto Color Emoji"      // emoji, as colour bitmaps scaled to the text
};

// Sized faces kept open at most; past this they are closed (and reopened
// when drawn again). Best fit tries many sizes.
constexpr std::size_t kMaxOpenSizedFaces = 96;
constexpr std::uint16_t kNoFile = 0xffff;

struct FaceDeleter {
    void operator()(FT_Face f) const { FT_Done_Face(f); }
};
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

struct RaqmDeleter {
    void operator()(raqm_t* r) const { raqm_destroy(r); }
};

// Characters that belong to the one before them, so pickFile tries to keep them in its face. The
// format category brings in the zero width joiner, which is not a mark.
bool isMarkOrJoiner(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
            return true;
        default:
            return (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0xe0100 && c <= 0xe01ef);
    }
}

bool isCommonScript(char32_t c) {
    const hb_script_t s = hb_unicode_script(hb_unicode_funcs_get_default(), c);
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

}  // namespace

class FontLibrary::Impl final : public TextShaper {
  public:
    Impl() {
        if (FT_Init_FreeType(&ft_) != 0) {
            log::error("fonts: FreeType failed to start; text will not draw");
            ft_ = nullptr;
        }
    }

    ~Impl() override {
        // Faces go before the library that made them.
        sized_.clear();
        files_.clear();
        if (ft_ != nullptr) FT_Done_FreeType(ft_);
    }

    std::vector<FontFace> chainFaces(std::string_view family, bool bold) {
        std::vector<FontFace> out;
        for (std::uint16_t id : chain(this->family(family), bold)) out.push_back(files_[id].info);
        return out;
    }

    // --- TextShaper -------------------------------------------------------

    std::uint16_t family(std::string_view name) override {
        for (std::size_t i = 0; i < families_.size(); ++i) {
            if (families_[i].name == name) return static_cast<std::uint16_t>(i);
        }
        // Only the name is stored; chain looks for the files when the family is first used in a
        // weight.
        families_.push_back({std::string(name), {}, {}, {}});
        return static_cast<std::uint16_t>(families_.size() - 1);
    }

    // Works in three passes: choose a sized face for each character, give raqm the runs of equal
    // faces, then convert its glyphs to pixels. fonts runs parallel to text, one entry per
    // character. out stays empty when the text is empty, no character got a face or raqm fails.
    void shape(std::span<const char32_t> text, std::span<const ShapeFont> fonts, bool rtl,
               std::vector<ShapedGlyph>& out) override {
        out.clear();
        if (text.empty()) return;
        // A member and not a local because faceFor reads it below. Entries left from an earlier
        // text do no harm, as the loop overwrites each one.
        faceOf_.resize(text.size());
        std::uint16_t previousFile = kNoFile;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const ShapeFont& f = fonts[i];
            // The previous file carries over only within one family and weight, since another
            // family has a chain of its own. A change of size alone keeps the file and merely
            // selects another sized face.
            const bool sameFont =
                i > 0 && fonts[i - 1].family == f.family && fonts[i - 1].bold == f.bold;
            const std::uint16_t file = pickFile(f, text[i], sameFont ? previousFile : kNoFile);
            previousFile = file;
            faceOf_[i] = file == kNoFile ? kNoFace : sizedFace(file, f.pixelSize);
        }
        std::unique_ptr<raqm_t, RaqmDeleter> rq(raqm_create());
        raqm_set_text(rq.get(), reinterpret_cast<const std::uint32_t*>(text.data()), text.size());
        raqm_set_par_direction(rq.get(), rtl ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
        // Unhinted advances scale linearly with size; glyphs are hinted
        // (vertically only) when rasterised.
        raqm_set_freetype_load_flags(rq.get(), FT_LOAD_NO_HINTING);
        bool anyFace = false;
        // Neighbours that share a sized face go to raqm as one range of start and length: faces A
        // A B give 0 + 2 and 2 + 1. Longer runs let ligatures and kerning work across characters.
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = start + 1;
            while (end < text.size() && faceOf_[end] == faceOf_[start]) ++end;
            if (faceOf_[start] != kNoFace) {
                raqm_set_freetype_face_range(rq.get(), openFace(faceOf_[start]), start,
                                             end - start);
                anyFace = true;
            }
            start = end;
        }
        if (!anyFace || !raqm_layout(rq.get())) return;
        std::size_t count = 0;
        const raqm_glyph_t* glyphs = raqm_get_glyphs(rq.get(), &count);
        for (std::size_t i = 0; i < count; ++i) {
            const raqm_glyph_t& g = glyphs[i];
            ShapedGlyph s;
            s.glyph = g.index;
            // raqm reports the FreeType face, while glyph needs the sized face's id, so it is
            // mapped back here. The text went in as code points, so a cluster is an index into
            // text and faceOf_.
            s.face = faceFor(g.ftface, g.cluster);
            s.cluster =
                std::min<std::uint32_t>(g.cluster, static_cast<std::uint32_t>(text.size() - 1));
            // A bitmap face shapes at its strike's size; scale to the size asked for.
            const float scale = s.face == kNoFace ? 1.0f : sized_[s.face].strikeScale;
            // raqm's positions are in 26.6 fixed point, 64 units to a pixel: an advance of 640
            // with a strike scale of 0.5 becomes 10 * 0.5 = 5 pixels.
            s.advance = static_cast<float>(g.x_advance) / 64.0f * scale;
            s.offsetX = static_cast<float>(g.x_offset) / 64.0f * scale;
            s.offsetY = static_cast<float>(g.y_offset) / 64.0f * scale;
            out.push_back(s);
        }
    }

    // Takes the first face of the chain whatever fallbacks the text itself uses, so line metrics
    // do not change with the characters. Design units scale by size over units per em: at 20
    // pixels and 1000 units, an ascender of 900 gives 18, and a descender of -250 gives 5, turned
    // positive.
    FontMetrics metrics(const ShapeFont& font) override {
        const auto& ids = chain(font.family, font.bold);
        if (ids.empty()) return {};
        const FT_Face face = files_[ids.front()].face.get();
        const float scale =
            static_cast<float>(font.pixelSize) / static_cast<float>(face->units_per_EM);
        return {static_cast<float>(face->ascender) * scale,
                static_cast<float>(-face->descender) * scale};
    }

    const GlyphBitmap& glyph(std::uint32_t face, std::uint32_t glyph) override {
        // Face id in the high half, glyph index in the low half. Sized face ids are not reused, so
        // a cached bitmap outlives the closing of its face.
        const std::uint64_t key = (static_cast<std::uint64_t>(face) << 32) | glyph;
        if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
        // The entry exists before anything can fail, so a glyph that cannot be drawn is remembered
        // with its default bitmap and not tried again. References into an unordered_map survive
        // later insertions, so the returned one stays valid as more glyphs arrive.
        GlyphBitmap& bitmap = glyphs_[key];
        if (face == kNoFace) return bitmap;
        const FT_Face f = openFace(face);
        // openFace has to run before strikeScale is read, because opening a bitmap face is what
        // sets it.
        if (!FT_IS_SCALABLE(f)) return colourGlyph(f, glyph, sized_[face].strikeScale, bitmap);
        // Light hinting snaps outlines vertically only, so the unhinted
        // advances used for layout still match.
        if (FT_Load_Glyph(f, glyph, FT_LOAD_TARGET_LIGHT) != 0) return bitmap;
        // A bitmap embedded in the font arrives ready made; only outlines still need rendering.
        if (f->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
            FT_Render_Glyph(f->glyph, FT_RENDER_MODE_LIGHT) != 0) {
            return bitmap;
        }
        const FT_Bitmap& b = f->glyph->bitmap;
        // Glyphs without pixels, such as spaces, end here and take no room in the atlas.
        if (b.pixel_mode != FT_PIXEL_MODE_GRAY || b.width == 0 || b.rows == 0) return bitmap;
        // Rows go down by `pitch` bytes; an upward flow starts at the bottom row.
        const std::uint8_t* top =
            b.pitch >= 0 ? b.buffer : b.buffer - static_cast<std::ptrdiff_t>(b.rows - 1) * b.pitch;
        bitmap.slot =
            atlas_.insert(static_cast<int>(b.width), static_cast<int>(b.rows), top, b.pitch);
        bitmap.left = f->glyph->bitmap_left;
        bitmap.top = f->glyph->bitmap_top;
        return bitmap;
    }

    // A colour bitmap glyph (premultiplied BGRA at the strike's size),
    // scaled by `scale` with an area average and stored as straight RGBA.
    GlyphBitmap& colourGlyph(FT_Face f, std::uint32_t glyph, float scale, GlyphBitmap& bitmap) {
        if (FT_Load_Glyph(f, glyph, FT_LOAD_COLOR) != 0) return bitmap;
        const FT_Bitmap& b = f->glyph->bitmap;
        if (b.pixel_mode != FT_PIXEL_MODE_BGRA || b.width == 0 || b.rows == 0) return bitmap;
        const int sw = static_cast<int>(b.width), sh = static_cast<int>(b.rows);
        // Rounded to whole pixels but never below one: a strike glyph 136 wide becomes 34 at a
        // scale of 0.25, and a very small scale still leaves something to store.
        const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(sw) * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(sh) * scale)));
        // With 3 rows and a pitch of -8, the top row begins at buffer + 16, and adding the pitch
        // for each row down ends at buffer.
        const std::uint8_t* top =
            b.pitch >= 0 ? b.buffer : b.buffer - static_cast<std::ptrdiff_t>(sh - 1) * b.pitch;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            // The source rows averaged into this one, y1 excluded. With sh = 5 and h = 2, row 0
            // takes 0 to 1 and row 1 takes 2 to 4. When enlarging, the division can give an empty
            // span, and the max then keeps one source row; columns work the same way.
            const int y0 = y * sh / h, y1 = std::max(y0 + 1, (y + 1) * sh / h);
            for (int x = 0; x < w; ++x) {
                const int x0 = x * sw / w, x1 = std::max(x0 + 1, (x + 1) * sw / w);
                std::array<float, 4> sum{};  // b, g, r, a, premultiplied
                for (int sy = y0; sy < y1; ++sy) {
                    const std::uint8_t* row = top + static_cast<std::ptrdiff_t>(sy) * b.pitch;
                    for (int sx = x0; sx < x1; ++sx) {
                        for (int k = 0; k < 4; ++k) sum[k] += row[sx * 4 + k];
                    }
                }
                const float n = static_cast<float>((y1 - y0) * (x1 - x0));
                // Averaging the premultiplied values lets transparent pixels add no colour of
                // their own. Dividing by the mean alpha afterwards makes the colour straight: a
                // mean red of 64 under a mean alpha of 128 gives 64 * 255 / 128 = 127.5, rounded
                // to 128. An alpha of zero would divide by zero, so it yields black.
                const float a = sum[3] / n;
                std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
                const auto straight = [&](float v) {
                    return static_cast<std::uint8_t>(
                        a > 0 ? std::clamp(std::lround(v / n * 255.0f / a), 0l, 255l) : 0);
                };
                // The sums are in BGRA order and the output is RGBA, hence the swapped indices.
                out[0] = straight(sum[2]);
                out[1] = straight(sum[1]);
                out[2] = straight(sum[0]);
                out[3] = static_cast<std::uint8_t>(std::lround(a));
            }
        }
        bitmap.slot = atlas_.insertColour(w, h, rgba.data());
        // The bearings are in strike pixels as well, so they scale with the image.
        bitmap.left =
            static_cast<int>(std::lround(static_cast<float>(f->glyph->bitmap_left) * scale));
        bitmap.top =
            static_cast<int>(std::lround(static_cast<float>(f->glyph->bitmap_top) * scale));
        bitmap.colour = true;
        return bitmap;
    }

    // --- layouts ----------------------------------------------------------

    std::shared_ptr<const TextLayout> layout(std::string_view utf8, const TextStyle& style,
                                             glm::vec2 box, float scale) {
        if (auto cached = cache_.find(utf8, style, box, scale)) return cached;
        // Faces are closed only here, before layoutText begins. Closing them during a layout would
        // break faceFor, which compares the pointers of open faces. The limit is therefore soft:
        // one layout may open more, and the next uncached one closes them.
        if (openSized_ > kMaxOpenSizedFaces) closeSizedFaces();
        const TextAttr base{false, {}, style.bold, style.size};
        RichText rich = parseRichText(utf8, base, style.richText);
        std::vector<std::uint16_t> quadAttrs;
        auto result = std::make_shared<const TextLayout>(
            layoutText(*this, rich, style, box, scale, &quadAttrs));
        // Comes after layoutText so that glyphs added to the atlas along the way are included.
        atlas_.flush();
        cache_.insert(utf8, style, box, scale, result, std::move(rich.attrs), std::move(quadAttrs));
        return result;
    }

    FontDiscovery discovery_;
    GlyphAtlas atlas_;
    LayoutCache cache_;

  private:
    static constexpr std::uint32_t kNoFace = 0xffffffff;

    struct FontFile {
        FontFace info;
        FacePtr face;  // unsized: coverage and metrics
    };
    // resolved is kept apart from chain because a search may end with an empty chain, which must
    // not be searched again. In coverage, kNoFile records that no file was found for a character.
    struct Family {
        std::string name;
        std::array<std::vector<std::uint16_t>, 2> chain;  // files, [regular, bold]
        std::array<bool, 2> resolved{};
        std::array<std::unordered_map<char32_t, std::uint16_t>, 2> coverage;  // character -> file
    };
    // An entry stays when its face is closed, because cached glyphs and shaped glyphs refer to it
    // by index. Each size has its own FreeType face, since the selected size is part of the face's
    // state.
    struct SizedFace {
        std::uint16_t file;
        int pixelSize;
        FacePtr face;  // null while closed
        // Device pixels per pixel of a bitmap face's chosen strike; 1 for outlines.
        float strikeScale = 1;
    };
    // Opens the file once; kNoFile when FreeType cannot use it.
    std::uint16_t fileId(const FontFace& info) {
        for (std::size_t i = 0; i < files_.size(); ++i) {
            if (files_[i].info.path == info.path && files_[i].info.index == info.index) {
                return static_cast<std::uint16_t>(i);
            }
        }
        // Ids are 16 bits wide and kNoFile is one of their values, so adding stops before an index
        // could reach it. Without FreeType no file gets an id, the chains stay empty, and shape
        // never gets as far as openFace.
        if (ft_ == nullptr || files_.size() >= kNoFile - 1) return kNoFile;
        FT_Face face = nullptr;
        if (FT_New_Face(ft_, info.path.c_str(), info.index, &face) != 0) {
            log::warn("fonts: cannot open {} ({})", info.path, info.index);
            return kNoFile;
        }
        // Owned from here on, so the rejection below closes the face.
        FacePtr owned(face);
        // Outline faces, and colour bitmap faces (emoji) that we scale.
        if (!FT_IS_SCALABLE(face) && !(FT_HAS_COLOR(face) && face->num_fixed_sizes > 0)) {
            log::warn("fonts: {} has neither outlines nor colour bitmaps; not used", info.path);
            return kNoFile;
        }
        files_.push_back({info, std::move(owned)});
        return static_cast<std::uint16_t>(files_.size() - 1);
    }

    // The files for a family and weight in order of preference: the family itself, then the
    // fallbacks. The reference points into families_, so do not hold it across a call of family,
    // which may move the entries. findCoverage can append to the list later.
    std::vector<std::uint16_t>& chain(std::uint16_t familyId, bool bold) {
        Family& fam = families_[familyId];
        const int b = bold ? 1 : 0;
        if (fam.resolved[b]) return fam.chain[b];
        // Set before searching, so a missing family is reported once per weight and not for each
        // character.
        fam.resolved[b] = true;
        auto& ids = fam.chain[b];
        const auto add = [&](std::string_view name, bool primary) {
            const auto face = discovery_.find(name, bold);
            if (!face) {
                const auto package = packageFor(name);
                const auto hint =
                    package.empty() ? std::string() : fmt::format(" (Debian package {})", package);
                if (primary) {
                    log::error("fonts: font family \"{}\" is not installed{}", name, hint);
                } else {
                    log::warn("fonts: fallback family \"{}\" is not installed{}", name, hint);
                }
                return;
            }
            const std::uint16_t id = fileId(*face);
            // Two names can lead to one file, as when the family asked for is itself a fallback;
            // the file keeps its earliest place.
            if (id != kNoFile && std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        };
        add(fam.name, true);
        for (const auto name : kFallbackFamilies) add(name, false);
        if (ids.empty()) {
            // Nothing we know of: whatever the system draws sans-serif text with.
            if (auto any = discovery_.findCovering(U'A', bold)) {
                if (const std::uint16_t id = fileId(*any); id != kNoFile) ids.push_back(id);
            }
        }
        return ids;
    }

    // FreeType returns glyph index 0, the missing glyph, for a character the face does not have.
    bool covers(std::uint16_t file, char32_t c) const {
        return file != kNoFile && FT_Get_Char_Index(files_[file].face.get(), c) != 0;
    }

    // A face of colour bitmaps only (emoji), scaled to the text.
    bool isColourBitmap(std::uint16_t file) const {
        const FT_Face f = files_[file].face.get();
        return !FT_IS_SCALABLE(f) && FT_HAS_COLOR(f);
    }

    // The face a character is drawn with: marks, joiners and neutral
    // characters (spaces, digits, punctuation) stay with the face before
    // them when it has them, so runs are not split needlessly; anything else
    // takes the first face in the chain that has it. Emoji are neutral too,
    // but the emoji face's own spaces, digits and punctuation are a whole
    // emoji wide, or drawn as pictures: those go back to the text's face.
    std::uint16_t pickFile(const ShapeFont& font, char32_t c, std::uint16_t previous) {
        // A '1' after an Arabic letter stays in the Arabic face if that has digits. After an emoji
        // drawn from a colour bitmap face, the same '1' counts as plain and searches the chain
        // again.
        const bool plain = c < 0x80 || isBreakingSpace(c);
        if (previous != kNoFile && (isMarkOrJoiner(c) || isCommonScript(c)) &&
            covers(previous, c) && !(plain && isColourBitmap(previous))) {
            return previous;
        }
        Family& fam = families_[font.family];
        auto& ids = chain(font.family, font.bold);
        if (ids.empty()) return kNoFile;
        auto& coverage = fam.coverage[font.bold ? 1 : 0];
        auto it = coverage.find(c);
        // Misses are stored too, so the system is asked at most once for a character in each
        // family and weight.
        if (it == coverage.end()) it = coverage.emplace(c, findCoverage(ids, c, font.bold)).first;
        if (it->second != kNoFile) return it->second;
        // No face has it: a missing-glyph box in the face around it.
        return previous != kNoFile ? previous : ids.front();
    }

    // The first face in the chain that has c; failing that, a face the
    // system finds for it joins the end of the chain.
    std::uint16_t findCoverage(std::vector<std::uint16_t>& ids, char32_t c, bool bold) {
        for (const std::uint16_t id : ids) {
            if (covers(id, c)) return id;
        }
        // A face found for a mark alone would part it from its base letter, so the system is not
        // asked; pickFile falls back to the face before it.
        if (isMarkOrJoiner(c)) return kNoFile;
        const auto face = discovery_.findCovering(c, bold);
        if (!face) return kNoFile;
        const std::uint16_t id = fileId(*face);
        // Fontconfig's best match may still lack the character, so coverage is tested on the
        // opened file. This also turns away kNoFile.
        if (!covers(id, c)) return kNoFile;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        log::debug("fonts: {} joins the fallbacks for U+{:04X}", face->path,
                   static_cast<unsigned>(c));
        return id;
    }

    // Hands out a lasting id for a file and size without opening anything; openFace does that when
    // the face is needed.
    std::uint32_t sizedFace(std::uint16_t file, int pixelSize) {
        const std::uint64_t key =
            (static_cast<std::uint64_t>(file) << 32) | static_cast<std::uint32_t>(pixelSize);
        if (const auto it = sizedIndex_.find(key); it != sizedIndex_.end()) return it->second;
        sized_.push_back({file, pixelSize, nullptr});
        const auto id = static_cast<std::uint32_t>(sized_.size() - 1);
        sizedIndex_.emplace(key, id);
        return id;
    }

    // Opens the face on first use and again after closeSizedFaces. The sized_ entry owns the
    // result, which lasts until the next closing.
    FT_Face openFace(std::uint32_t id) {
        SizedFace& s = sized_[id];
        if (!s.face) {
            const FontFace& info = files_[s.file].info;
            FT_Face face = nullptr;
            if (FT_New_Face(ft_, info.path.c_str(), info.index, &face) != 0) {
                // The file was readable when first opened; share the unsized
                // face rather than fail (its size is set for this use).
                face = files_[s.file].face.get();
                // FT_Done_Face counts references, so with this extra one both owners can release
                // the same face.
                FT_Reference_Face(face);
            }
            s.face.reset(face);
            if (FT_IS_SCALABLE(face)) {
                FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(s.pixelSize));
            } else {
                s.strikeScale = selectStrike(face, s.pixelSize);
            }
            ++openSized_;
        }
        return s.face.get();
    }

    // Picks the smallest strike of a bitmap face at least `pixelSize` tall
    // (else the largest) and returns the scale from it to that size.
    static float selectStrike(FT_Face face, int pixelSize) {
        // Strike sizes are in 26.6 fixed point, hence the 64. With strikes of 32, 64 and 128
        // pixels, a size of 40 picks 64 and returns 0.625; a size of 200 fits none, picks 128 and
        // returns 1.5625.
        int best = 0;
        for (int i = 0; i < face->num_fixed_sizes; ++i) {
            const FT_Pos ppem = face->available_sizes[i].y_ppem;
            const FT_Pos bestPpem = face->available_sizes[best].y_ppem;
            const FT_Pos want = static_cast<FT_Pos>(pixelSize) * 64;
            const bool fits = ppem >= want, bestFits = bestPpem >= want;
            if ((fits && (!bestFits || ppem < bestPpem)) || (!fits && !bestFits && ppem > bestPpem))
                best = i;
        }
        if (FT_Select_Size(face, best) != 0) return 1;
        const float ppem = static_cast<float>(face->available_sizes[best].y_ppem) / 64.0f;
        return ppem > 0 ? static_cast<float>(pixelSize) / ppem : 1.0f;
    }

    // The character's own face is tried first, which also tells two sizes apart when both share
    // one unsized face. Otherwise the first face used in this text with the same pointer is taken.
    std::uint32_t faceFor(FT_Face face, std::uint32_t cluster) const {
        if (cluster < faceOf_.size() && faceOf_[cluster] != kNoFace &&
            sized_[faceOf_[cluster]].face.get() == face) {
            return faceOf_[cluster];
        }
        for (const std::uint32_t id : faceOf_) {
            if (id != kNoFace && sized_[id].face.get() == face) return id;
        }
        return kNoFace;
    }

    // Only the FreeType faces go. Ids and sizedIndex_ remain, so openFace can bring back any entry
    // by its id.
    void closeSizedFaces() {
        for (auto& s : sized_) s.face.reset();
        openSized_ = 0;
    }

    FT_Library ft_ = nullptr;
    std::vector<FontFile> files_;
    std::vector<Family> families_;
    std::vector<SizedFace> sized_;
    std::unordered_map<std::uint64_t, std::uint32_t> sizedIndex_;
    std::size_t openSized_ = 0;
    std::unordered_map<std::uint64_t, GlyphBitmap> glyphs_;
    std::vector<std::uint32_t> faceOf_;  // scratch: sized face per character being shaped
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
FontLibrary::~FontLibrary() = default;

std::shared_ptr<const TextLayout> FontLibrary::layout(std::string_view utf8, const TextStyle& style,
                                                      glm::vec2 boxSize, float pixelScale) {
    return impl_->layout(utf8, style, boxSize, pixelScale);
}

// Measuring is a full layout in a box without limits, and so goes through the layout cache as
// well.
glm::vec2 FontLibrary::preferredSize(std::string_view utf8, const TextStyle& style,
                                     float pixelScale) {
    return layout(utf8, style, {kUnbounded, kUnbounded}, pixelScale)->size;
}

float FontLibrary::preferredHeight(std::string_view utf8, const TextStyle& style, float width,
                                   float pixelScale) {
    return layout(utf8, style, {width, kUnbounded}, pixelScale)->size.y;
}

std::size_t FontLibrary::atlasPageCount() const {
    return impl_->atlas_.pageCount();
}
const std::shared_ptr<Texture>& FontLibrary::atlasPage(std::size_t index) const {
    return impl_->atlas_.page(index);
}

std::optional<FontFace> FontLibrary::findFace(std::string_view family, bool bold) {
    return impl_->discovery_.find(family, bold);
}

std::vector<FontFace> FontLibrary::fallbackChain(std::string_view family, bool bold) {
    return impl_->chainFaces(family, bold);
}

std::span<const std::string_view> FontLibrary::fallbackFamilies() {
    return kFallbackFamilies;
}

// The order matters: the CJK and emoji families also begin with "Noto" and must be tested before
// the general case. An unknown family gives an empty name, and chain then leaves the package hint
// out.
std::string_view FontLibrary::packageFor(std::string_view family) {
    if (family == "Quicksand") return "fonts-quicksand";
    if (family.starts_with("Noto Sans CJK")) return "fonts-noto-cjk";
    if (family == "Noto Color Emoji") return "fonts-noto-color-emoji";
    if (family.starts_with("Noto")) return "fonts-noto-core";
    if (family.starts_with("WenQuanYi")) return "fonts-wqy-microhei";
    return {};
}

std::size_t FontLibrary::cachedLayoutCount() const {
    return impl_->cache_.size();
}
void FontLibrary::clearLayoutCache() {
    impl_->cache_.clear();
}

// Keeps only a weak reference, so the library lives as long as some caller holds it. A call after
// the last holder has let go builds a new one with empty caches.
std::shared_ptr<FontLibrary> FontLibrary::shared() {
    static std::weak_ptr<FontLibrary> kept;
    auto library = kept.lock();
    if (!library) {
        library = std::make_shared<FontLibrary>();
        kept = library;
    }
    return library;
}

}  // namespace qv
