/*
 * Turns a string into a textured mesh standing in the scene and hands it to the renderer as draw
 * commands. Both size() and collect() go through rebuild(), which asks the world's font library
 * for a layout and remakes the quads only when that layout or the material has changed. The mesh
 * keeps the quads of one atlas page together, so each page becomes one index range with its own
 * material. The cached layout, mesh and pages are mutable because they are refreshed from const
 * methods.
 */
#include "platform/render/text_mesh_3d.h"

#include <algorithm>
#include <map>

#include "platform/render/culling.h"
#include "platform/render/material_library.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_parse.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace qv {

// The shared library is fetched on first use, so a host that calls setLibrary() earlier never
// triggers it. Setting null later brings the shared one back on the next call.
FontLibrary& TextMeshFonts::library() {
    if (!library_) library_ = FontLibrary::shared();
    return *library_;
}

namespace {

// The factor is the share of the block's extent that lies before the anchor: 0 at the left or top,
// 1 at the right or bottom.
float alignFactor(HAlign a) {
    return a == HAlign::Left ? 0 : a == HAlign::Center ? 0.5f : 1;
}
float alignFactor(VAlign a) {
    return a == VAlign::Top ? 0 : a == VAlign::Middle ? 0.5f : 1;
}

}  // namespace

// A material set in code wins over materialName. An unknown name falls back to "text_3d"; if that
// is also absent the pointer stays null, which rebuild() copes with.
void TextMesh3D::onCreate() {
    if (sharedMaterial) return;
    auto& library = world().service<MaterialLibrary>();
    sharedMaterial = library.get(materialName.empty() ? "text_3d" : materialName);
    if (!sharedMaterial) sharedMaterial = library.get("text_3d");
}

glm::vec2 TextMesh3D::size() const {
    rebuild();
    return layout_ ? layout_->size * unitsPerPixel : glm::vec2(0);
}

void TextMesh3D::rebuild() const {
    // Dropping layout_ also ensures that the next non-empty text is built afresh, even if it is
    // the same as before.
    if (text.empty()) {
        layout_.reset();
        mesh_.clear();
        pages_.clear();
        return;
    }
    FontLibrary& fonts = world().service<TextMeshFonts>().library();
    glm::vec2 box(width > 0 ? width : kUnbounded, kUnbounded);
    auto layout = fonts.layout(text, style, box, pixelScale);
    const Material* base = sharedMaterial.get();
    // Layouts are compared by pointer, not by content. The version catches edits made to the same
    // material object, since the pages hold copies that would otherwise stay stale.
    if (layout == layout_ && base == builtFrom_ && (!base || base->version() == builtVersion_))
        return;
    layout_ = layout;
    builtFrom_ = base;
    builtVersion_ = base ? base->version() : 0;

    // The anchor: the aligned corner or middle of the text block (or box).
    glm::vec2 extent(width > 0 ? width : layout->size.x, layout->size.y);
    // With width 0, origin.x 0, Center/Middle and a 200 by 40 layout, the anchor is (100, 20).
    // With width 300 and Right, anchor.x is 300 however short the text is.
    glm::vec2 anchor(alignFactor(style.hAlign) * extent.x, alignFactor(style.vAlign) * extent.y);
    if (width <= 0) anchor.x += layout->origin.x;

    // One index range per atlas page, each drawn with that page as texture.
    std::map<std::uint16_t, std::vector<const GlyphQuad*>> byPage;
    // The pointers refer to quads inside the layout, which the local shared pointer keeps alive.
    // The ordered map gives pages in ascending number.
    for (const GlyphQuad& q : layout->quads) byPage[q.page].push_back(&q);
    mesh_.vertices.clear();
    mesh_.indices.clear();
    pages_.clear();
    const float k = unitsPerPixel;
    for (auto& [page, quads] : byPage) {
        Page p;
        p.firstIndex = static_cast<std::uint32_t>(mesh_.indices.size());
        for (const GlyphQuad* q : quads) {
            auto base0 = static_cast<std::uint32_t>(mesh_.vertices.size());
            auto corner = [&](float x, float y, float u, float v) {
                Vertex vert;
                // Layout y grows downwards and world y upwards, hence the swapped subtraction. At
                // 0.01 units per pixel and anchor (100, 20), the layout point (0, 0) lands at (-1,
                // 0.2, 0).
                vert.position = {(x - anchor.x) * k, (anchor.y - y) * k, 0};
                vert.normal = {0, 0, -1};
                vert.uv = {u, v};
                vert.color = q->color;
                mesh_.vertices.push_back(vert);
            };
            corner(q->min.x, q->min.y, q->uvMin.x, q->uvMin.y);
            corner(q->max.x, q->min.y, q->uvMax.x, q->uvMin.y);
            corner(q->max.x, q->max.y, q->uvMax.x, q->uvMax.y);
            corner(q->min.x, q->max.y, q->uvMin.x, q->uvMax.y);
            // Two triangles share the diagonal from the first to the third corner. The second
            // glyph has base0 4 and gives 4, 5, 6 and 4, 6, 7.
            mesh_.indices.insert(mesh_.indices.end(),
                                 {base0, base0 + 1, base0 + 2, base0, base0 + 2, base0 + 3});
        }
        p.indexCount = static_cast<std::uint32_t>(mesh_.indices.size()) - p.firstIndex;
        // Each page needs its own copy, because setting the atlas texture on the shared material
        // would change it for its other users and for the other pages.
        p.material = base ? std::make_shared<Material>(*base) : std::make_shared<Material>("text");
        if (page < fonts.atlasPageCount()) p.material->setMainTexture(fonts.atlasPage(page));
        pages_.push_back(std::move(p));
    }
    mesh_.touch();
}

void TextMesh3D::collect(DrawContext& context) const {
    rebuild();
    if (mesh_.indices.empty()) return;
    const glm::mat4& model = transform().localToWorld();
    // Culling comes after rebuild() because the bounds must belong to the current text.
    if (!boundsVisible(context.camera, mesh_.bounds(), model)) return;
    for (const Page& p : pages_) {
        DrawCommand& c = context.out.emplace_back();
        // The command borrows raw pointers into this component. They must be used before it is
        // destroyed or rebuilt, as a rebuild clears pages_ and frees its materials.
        c.mesh = &mesh_;
        c.material = p.material.get();
        c.model = model;
        c.firstIndex = p.firstIndex;
        c.indexCount = p.indexCount;
        c.sortingLayer = sortingLayer;
        c.sortingOrder = sortingOrder;
    }
}

// The material is shared with the copy, not duplicated. The cached layout, mesh and pages are left
// out, so the copy builds its own on first use.
std::unique_ptr<Component> TextMesh3D::clone() const {
    auto copy = std::make_unique<TextMesh3D>();
    copy->text = text;
    copy->style = style;
    copy->unitsPerPixel = unitsPerPixel;
    copy->width = width;
    copy->pixelScale = pixelScale;
    copy->sharedMaterial = sharedMaterial;
    copy->materialName = materialName;
    copy->sortingLayer = sortingLayer;
    copy->sortingOrder = sortingOrder;
    return copy;
}

void registerTextMeshComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    using Setter = std::function<bool(TextMesh3D&, std::string_view)>;
    ComponentRegistry::define<TextMesh3D>("TextMesh3D")
        .field("text", &TextMesh3D::text)
        .field("unitsPerPixel", &TextMesh3D::unitsPerPixel)
        .field("width", &TextMesh3D::width)
        .field("material", &TextMesh3D::materialName)
        .field("font", Setter([](TextMesh3D& t, std::string_view v) {
                   t.style.family = std::string(v);
                   return true;
               }))
        .field("fontSize", Setter([](TextMesh3D& t, std::string_view v) {
                   return parseField(v, t.style.size);
               }))
        .field("bold", Setter([](TextMesh3D& t, std::string_view v) {
                   return parseField(v, t.style.bold);
               }))
        .field("color", Setter([](TextMesh3D& t, std::string_view v) {
                   return parseField(v, t.style.color);
               }))
        .field("alignment", Setter([](TextMesh3D& t, std::string_view v) {
                   // "Center", "Left" or "Right", optionally followed by "Top", "Middle" or
                   // "Bottom".
                   if (v.starts_with("Left"))
                       t.style.hAlign = HAlign::Left;
                   else if (v.starts_with("Right"))
                       t.style.hAlign = HAlign::Right;
                   else if (v.starts_with("Center"))
                       t.style.hAlign = HAlign::Center;
                   else
                       return false;
                   // A missing vertical part means Middle: "Left" gives left and middle,
                   // "CenterTop" gives centre and top. An unknown horizontal part has already
                   // returned false with the style untouched.
                   if (v.ends_with("Top"))
                       t.style.vAlign = VAlign::Top;
                   else if (v.ends_with("Bottom"))
                       t.style.vAlign = VAlign::Bottom;
                   else
                       t.style.vAlign = VAlign::Middle;
                   return true;
               }));
}

}  // namespace qv
