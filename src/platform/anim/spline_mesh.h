#pragma once
// Meshes swept along a spline: a cross-section (or a flat ribbon) extruded
// over a range of distance, with U across the section and V along the
// length. V is measured from the spline's start, so pieces built over
// neighbouring ranges meet without a seam in the texture.
//
// SplineMesh draws such a sweep of a SplinePath in chunks of a set length,
// each culled against the camera on its own, so a long road costs only what
// is in view; it rebuilds when the spline changes.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/anim/spline_path.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderable.h"
#include "platform/scene/component_ref.h"

namespace qv {

struct SplineMeshShape {
    // Cross-section in the path's frame (x to the right, y up), listed so that
    // the top of a road runs from left to right (outlines go clockwise when
    // seen looking along the path). Empty: a flat ribbon `width` wide.
    std::vector<glm::vec2> section;
    bool closedSection = false;
    float width = 1;        // flat ribbon only
    float step = 1;         // distance between rings along the path
    float uvLength = 1;     // path units per repeat of the texture along V
    float uScale = 1;       // repeats of the texture across the section
    glm::vec3 up{0, 1, 0};  // the section's y leans to this
    Color color = Color::white();
};

// Appends the sweep over [from, to] (clamped to the spline) to `out`, in the
// spline's own space, and touches the mesh. Every section edge gets its own
// vertices and normal, so the sweep is flat-shaded across the section.
void buildSplineMesh(const Spline& spline, float from, float to, const SplineMeshShape& shape,
                     Mesh& out);

class SplineMesh : public Renderable {
  public:
    Ref<SplinePath> path;  // none: a SplinePath on this object
    SplineMeshShape shape;
    float from = 0;
    float to = -1;  // negative: to the end of the path
    float chunkLength = 50;
    std::shared_ptr<Material> material;  // none: materialName from the MaterialLibrary
    std::string materialName = "lit";

    // Builds the chunks now (otherwise done when the spline or settings change).
    void rebuild();
    const std::vector<std::unique_ptr<Mesh>>& chunks() const { return chunks_; }

    void onLateStep() override;
    void collect(DrawContext& context) const override;
    std::unique_ptr<Component> clone() const override;

  private:
    const SplinePath* resolvePath() const;
    bool stale() const;

    std::vector<std::unique_ptr<Mesh>> chunks_;
    std::uint64_t builtVersion_ = 0;
    const SplinePath* builtFrom_ = nullptr;
    float builtRange_[3] = {0, 0, 0};
    mutable std::shared_ptr<Material> resolved_;
    mutable std::string resolvedName_;
};

}  // namespace qv
