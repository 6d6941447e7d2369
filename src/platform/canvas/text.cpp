/*
 * Lays a string out through the shared FontLibrary and turns the glyph quads into mesh parts, one
 * per atlas page. Drawing and caret placement both go through layout, and the preferred sizes are
 * measured with the same layoutStyle and pixelScale, so they agree on alignment and scale.
 * layoutInputsChanged compares what the layout depends on with the last poll and tells listeners
 * when it differs.
 */
#include "platform/canvas/text.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_direction.h"
#include "platform/canvas/ui_fonts.h"
#include "platform/render/font/font_library.h"
#include "platform/render/texture_loader.h"
#include "platform/scene/world.h"

namespace qv {

FontLibrary& Text::library() const {
    return world().service<UiFonts>().library();
}

float Text::pixelScale() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

TextStyle Text::layoutStyle() const {
    // Laid out white: the graphic's colour is applied per vertex, so a fade
    // does not lay the text out again.
    TextStyle s = style;
    s.color = Color::white();
    s.hAlign = drawnAlign();
    return s;
}

HAlign Text::drawnAlign() const {
    // A right-to-left UI mirrors the text's box, and the edge the text keeps
    // to with it: left-aligned aligns right and right-aligned aligns left.
    if (!mirror || !world().service<UiDirection>().rightToLeft()) return style.hAlign;
    if (style.hAlign == HAlign::Left) return HAlign::Right;
    if (style.hAlign == HAlign::Right) return HAlign::Left;
    return style.hAlign;
}

glm::vec2 Text::box() const {
    return rectTransform().rect().size;
}

// The returned reference points into what layout_ holds, and the next call replaces that; do not
// keep it across calls.
const TextLayout& Text::layout() {
    layout_ = library().layout(text, layoutStyle(), box(), pixelScale());
    return *layout_;
}

float Text::preferredWidth() const {
    return library().preferredSize(text, layoutStyle(), pixelScale()).x;
}

float Text::preferredHeight() const {
    TextStyle s = layoutStyle();
    // Unwrapped height does not depend on the box. Wrapped height is measured at the rectangle's
    // current width, so the width has to be settled before this is asked.
    if (!s.wrap) return library().preferredSize(text, s, pixelScale()).y;
    return library().preferredHeight(text, s, rectTransform().rect().size.x, pixelScale());
}

std::shared_ptr<Texture> Text::mainTexture() const {
    FontLibrary& lib = library();
    return lib.atlasPageCount() > 0 ? lib.atlasPage(0) : whiteTexture();
}

void Text::populateMesh(UiMesh& mesh) {
    if (text.empty()) return;
    const TextLayout& l = layout();
    if (l.quads.empty()) return;
    UiRect r = rectTransform().rect();
    FontLibrary& lib = library();
    std::vector<const GlyphQuad*> order;
    order.reserve(l.quads.size());
    for (const GlyphQuad& q : l.quads) order.push_back(&q);
    // Grouping by page keeps the parts few: pages 0, 1, 0 make two parts instead of three. The
    // sort is stable, so glyphs on one page still draw in layout order, and it moves pointers
    // only, leaving the quads as the lines index them.
    std::stable_sort(order.begin(), order.end(),
                     [](const GlyphQuad* a, const GlyphQuad* b) { return a->page < b->page; });
    int page = -1;
    for (const GlyphQuad* q : order) {
        if (q->page != page) {
            page = q->page;
            // A part starts where the indices end so far and grows by six, two triangles, per
            // glyph. In an empty mesh, pages 0, 0, 1 give a part of 12 indices at 0 and one of 6
            // at 12.
            auto first = static_cast<std::uint32_t>(mesh.indices.size());
            std::shared_ptr<Texture> tex =
                page < static_cast<int>(lib.atlasPageCount()) ? lib.atlasPage(page) : nullptr;
            mesh.parts.push_back({first, 0, tex});
        }
        // Glyphs left white take the label's colour; tag colours keep their rgb.
        Color c = q->color;
        // The exact comparison with 1 works because layoutStyle sets the base colour to white.
        bool plain = !q->colour && c.r == 1 && c.g == 1 && c.b == 1;
        c = plain ? Color(color.r, color.g, color.b, c.a * color.a)
                  : Color(c.r, c.g, c.b, c.a * color.a);
        // Layout y runs down from the top of the box and canvas y runs up. With the rectangle's
        // top at 100, a glyph from 10 to 30 spans 70 to 90, which is why the v coordinates are
        // swapped in addQuad.
        glm::vec2 lo(r.min.x + q->min.x, r.max().y - q->max.y);
        glm::vec2 hi(r.min.x + q->max.x, r.max().y - q->min.y);
        mesh.addQuad(lo, hi, {q->uvMin.x, q->uvMax.y}, {q->uvMax.x, q->uvMin.y}, c);
        mesh.parts.back().indexCount += 6;
    }
}

glm::vec2 Text::caretPosition(std::size_t byteOffset, float* lineHeight) {
    UiRect r = rectTransform().rect();
    const TextLayout& l = layout();
    float height = style.size * style.lineSpacing;
    if (l.lines.empty()) {
        float x = style.hAlign == HAlign::Left     ? r.min.x
                  : style.hAlign == HAlign::Center ? r.center().x
                                                   : r.max().x;
        float top = style.vAlign == VAlign::Top      ? r.max().y
                    : style.vAlign == VAlign::Middle ? r.center().y + height * 0.5f
                                                     : r.min.y + height;
        if (lineHeight) *lineHeight = height;
        return {x, top};
    }
    // Starts as the end of the last line, which stands when no glyph begins at or after the
    // offset.
    const TextLine* line = &l.lines.back();
    float x = line->left + line->width;
    bool found = false;
    for (const TextLine& ln : l.lines) {
        for (std::uint32_t i = 0; i < ln.quadCount && !found; ++i) {
            const GlyphQuad& q = l.quads[ln.firstQuad + i];
            // The caret goes to the left edge of the first such glyph. With glyphs starting at
            // bytes 0, 1 and 4, an offset of 2 lands on the one at 4.
            if (q.source >= byteOffset) {
                line = &ln;
                x = q.min.x;
                found = true;
            }
        }
        if (found) break;
    }
    if (lineHeight) *lineHeight = line->height;
    return {r.min.x + x, r.max().y - line->top};
}

bool Text::layoutInputsChanged() {
    glm::vec2 b = box();
    float scale = pixelScale();
    const HAlign drawn = drawnAlign();
    // The first poll reports a change whatever the values are. The drawn alignment is compared
    // besides the style, so switching the UI's direction counts as a change.
    if (polledOnce_ && text == lastText_ && style == lastStyle_ && drawn == lastAlign_ &&
        b == lastBox_ && scale == lastScale_)
        return false;
    // All of this is stored before the event goes out, so a listener that polls again does not set
    // it off a second time.
    polledOnce_ = true;
    lastText_ = text;
    lastStyle_ = style;
    lastAlign_ = drawn;
    lastBox_ = b;
    lastScale_ = scale;
    onLayoutChanged.invoke(world());
    return true;
}

std::unique_ptr<Component> Text::clone() const {
    auto c = std::make_unique<Text>();
    copyGraphicFields(*c);
    c->text = text;
    c->style = style;
    c->mirror = mirror;
    return c;
}

}  // namespace qv
