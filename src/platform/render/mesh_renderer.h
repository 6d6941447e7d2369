#pragma once
// Draws one mesh with one material. The mesh and the shared material may be
// used by many renderers; material() gives this renderer a copy of its own on
// first call, so changing it leaves every other user alone (and takes this
// renderer out of merged draws with them).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/culling.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderable.h"

namespace qv {

class MeshRenderer : public Renderable {
  public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial;
    // Template field: a MaterialLibrary name, looked up at creation when no
    // shared material was given; "lit" when both are left out.
    std::string materialName;
    // Skip the draw when the mesh's bounds are outside the camera's view, or
    // too small on screen to show.
    bool frustumCulling = true;

    // A coarser form of the current mesh, drawn in its place while the
    // object is narrower on screen than `belowPixels` (pixels across the
    // camera's viewport height): a far or small object needs fewer triangles.
    // It stands for the mesh it was given with: a renderer handed another
    // mesh later draws that one at every size.
    void setCoarse(std::shared_ptr<Mesh> coarse, float belowPixels);
    const Mesh* coarseMesh() const { return fineOf_ == mesh.get() ? coarse_.get() : nullptr; }

    // This renderer's own material, copied from the shared one on first call.
    Material& material();
    bool hasOwnMaterial() const { return own_ != nullptr; }
    // Back to the shared material (pools restore spawned objects this way).
    void resetMaterial() { own_.reset(); }
    // The material draws use: the own copy when there is one.
    const Material* currentMaterial() const { return own_ ? own_.get() : sharedMaterial.get(); }

    void collect(DrawContext& context) const override;
    void onCreate() override;
    std::unique_ptr<Component> clone() const override;

  private:
    // The mesh's bounds placed by the transform, kept until either changes.
    const BoundingSphere& placedSphere(const glm::mat4& model) const;

    std::shared_ptr<Material> own_;
    struct Placed {
        BoundingSphere sphere;
        unsigned version = 0;  // of the transform; 0 is never current
        const Mesh* mesh = nullptr;
        std::uint64_t meshVersion = 0;
    };
    mutable Placed placed_;
    std::shared_ptr<Mesh> coarse_;
    const Mesh* fineOf_ = nullptr;  // the mesh coarse_ stands for
    float coarseBelow_ = 0;         // pixels across
};

}  // namespace qv
