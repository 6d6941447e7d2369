#pragma once
// Draws one mesh with one material. The mesh and the shared material may be
// used by many renderers; material() gives this renderer a copy of its own on
// first call, so changing it leaves every other user alone (and takes this
// renderer out of merged draws with them).

#include <memory>
#include <string>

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
    // Skip the draw when the mesh's bounds are outside the camera's view.
    bool frustumCulling = true;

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
    std::shared_ptr<Material> own_;
};

}  // namespace qv
