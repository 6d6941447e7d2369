#pragma once
// Fonts and text layout for the whole game. Finds faces through the system's
// font configuration (Quicksand first, then faces that cover the scripts it
// lacks: Cyrillic and Greek, Arabic, Thai, Chinese, Japanese and Korean),
// shapes text when it is laid out so strings stay in logical order, and packs
// the glyphs it draws into R8 atlas pages.
//
// Layouts are cached by (text, style, box, scale): a label that does not
// change costs one hash lookup a frame. Everything happens in the call, so a
// layout (and its preferred size) is valid in the frame it is asked for.
// Frame thread only.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/font/font_discovery.h"
#include "platform/render/font/text_layout.h"
#include "platform/render/font/text_style.h"
#include "platform/render/texture.h"

namespace qv {

class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    // The process's default library, made on first use and kept while anyone
    // holds it (fonts load once however many worlds draw text).
    static std::shared_ptr<FontLibrary> shared();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Lays out utf8 in a box of boxSize reference pixels (kUnbounded for an
    // open edge) drawn at pixelScale device pixels per reference pixel.
    std::shared_ptr<const TextLayout> layout(std::string_view utf8, const TextStyle& style,
                                             glm::vec2 boxSize, float pixelScale);
    // Width of the longest line and total height with no box limits.
    glm::vec2 preferredSize(std::string_view utf8, const TextStyle& style, float pixelScale);
    // Total height when wrapped at `width` reference pixels.
    float preferredHeight(std::string_view utf8, const TextStyle& style, float width,
                          float pixelScale);

    // Atlas pages (R8 coverage); GlyphQuad::page indexes them. Pages only
    // ever get added, and their version moves on when glyphs arrive.
    std::size_t atlasPageCount() const;
    const std::shared_ptr<Texture>& atlasPage(std::size_t index) const;

    // The installed face of exactly this family, if any.
    std::optional<FontFace> findFace(std::string_view family, bool bold);
    // The faces text in `family` is drawn with, in the order they are tried.
    std::vector<FontFace> fallbackChain(std::string_view family, bool bold);
    // The families tried after the primary one, for scripts it lacks.
    static std::span<const std::string_view> fallbackFamilies();
    // The Debian package that installs a family we rely on ("" if unknown).
    static std::string_view packageFor(std::string_view family);

    std::size_t cachedLayoutCount() const;
    void clearLayoutCache();

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qv
