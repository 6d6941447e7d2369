#pragma once
// Text standing in the 3D scene (scores over the road, signs), laid out by the
// font library and drawn with the "text_3d" material over its atlas pages.
// The object's origin is the text's anchor; the text reads from a camera
// looking down +z, x to the right and y up.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/font/font_library.h"
#include "platform/render/font/text_style.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderable.h"
#include "platform/scene/world_service.h"

namespace qv {

// The font library 3D texts of a world lay out with: one shared by every
// world unless the host hands in its own (the UI's, so both share an atlas).
class TextMeshFonts : public WorldService {
  public:
    explicit TextMeshFonts(World&) {}
    FontLibrary& library();
    void setLibrary(std::shared_ptr<FontLibrary> library) { library_ = std::move(library); }

  private:
    std::shared_ptr<FontLibrary> library_;
};

class TextMesh3D : public Renderable {
  public:
    std::string text;
    // Family, size (reference pixels), colour, alignment and wrapping. The
    // alignment also places the anchor: Center/Middle anchors the middle.
    TextStyle style;
    float unitsPerPixel = 0.01f;  // world units per reference pixel of the style
    float width = 0;              // wrapping width in reference pixels; 0 for none
    // Glyph raster density: device pixels per reference pixel.
    float pixelScale = 1.5f;
    std::shared_ptr<Material> sharedMaterial;  // "text_3d" when none
    std::string materialName;                  // template field, looked up at creation

    // Extent of the laid-out text in world units (before the object's scale).
    glm::vec2 size() const;

    void collect(DrawContext& context) const override;
    void onCreate() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void rebuild() const;

    struct Page {
        std::shared_ptr<Material> material;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };
    mutable std::shared_ptr<const TextLayout> layout_;
    mutable Mesh mesh_;
    mutable std::vector<Page> pages_;
    mutable const Material* builtFrom_ = nullptr;
    mutable std::uint64_t builtVersion_ = 0;
};

// Makes TextMesh3D known to templates. Call once at start-up.
void registerTextMeshComponents();

}  // namespace qv
