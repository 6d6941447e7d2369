/*
 * Turns one object's mesh, material and transform into at most one draw command per collect call.
 * onCreate settles the shared material first; collect then reads whichever material is current,
 * places the mesh's bounding sphere, and uses it to reject the draw or choose between the full and
 * the coarse mesh. The command gets the mesh and material as raw pointers, while ownership stays
 * with this renderer's shared pointers.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/base/log.h"
#include "platform/render/culling.h"
#include "platform/render/material_library.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace qv {

Material& MeshRenderer::material() {
    // Once the copy exists, later changes to sharedMaterial don't reach it until resetMaterial
    // drops it.
    if (!own_) {
        own_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial)
                              : std::make_shared<Material>("lit");
        if (!own_->name.empty()) own_->name += " (instance)";
    }
    return *own_;
}

void MeshRenderer::onCreate() {
    if (sharedMaterial) return;
    auto& library = world().service<MaterialLibrary>();
    sharedMaterial = library.get(materialName.empty() ? "lit" : materialName);
    if (sharedMaterial) return;
    log::warn("render: material \"{}\" of {} is not in the library, drawing it lit", materialName,
              object().name());
    // If this lookup gives null too, collect finds no material and draws nothing.
    sharedMaterial = library.get("lit");
}

void MeshRenderer::collect(DrawContext& context) const {
    const Material* m = currentMaterial();
    if (!mesh || !m || mesh->indices.empty()) return;
    const glm::mat4& model = transform().localToWorld();
    const Mesh* drawn = mesh.get();
    if (frustumCulling || coarseMesh()) {
        const BoundingSphere& sphere = placedSphere(model);
        if (frustumCulling) {
            context.culledBy = sphere;
            if (!sphereInView(context.camera, sphere)) return;
        }
        // One measure of the sphere on screen serves the speck test and the
        // choice of mesh.
        const float pixels = spherePixelsAcross(context.camera, sphere);
        if (frustumCulling && tooSmallToDraw(context.camera, pixels)) return;
        // With a limit of 192, an object 150 pixels across gets the coarse mesh and one of exactly
        // 192 the full one.
        if (const Mesh* coarse = coarseMesh(); coarse && pixels < coarseBelow_) drawn = coarse;
    }
    DrawCommand& c = context.out.emplace_back();
    c.mesh = drawn;
    c.material = m;
    c.model = model;
    c.sortingLayer = sortingLayer;
    c.sortingOrder = sortingOrder;
}

const BoundingSphere& MeshRenderer::placedSphere(const glm::mat4& model) const {
    // Most scenery stands still: its sphere is placed once, not every frame
    // for every camera. The matrix is read before the version, as Transform asks.
    const unsigned version = transform().version();
    // The pointer catches a swapped mesh, the mesh version a change made to the same mesh in
    // place.
    if (placed_.version != version || placed_.mesh != mesh.get() ||
        placed_.meshVersion != mesh->version()) {
        placed_.sphere = worldSphere(mesh->bounds(), model);
        placed_.version = version;
        placed_.mesh = mesh.get();
        placed_.meshVersion = mesh->version();
    }
    return placed_.sphere;
}

void MeshRenderer::setCoarse(std::shared_ptr<Mesh> coarse, float belowPixels) {
    coarse_ = std::move(coarse);
    // Remembers the mesh held right now, so mesh must be assigned before this call.
    fineOf_ = coarse_ ? mesh.get() : nullptr;
    coarseBelow_ = belowPixels;
}

std::unique_ptr<Component> MeshRenderer::clone() const {
    auto copy = std::make_unique<MeshRenderer>();
    copy->coarse_ = coarse_;
    // Still valid in the copy, because it shares the same mesh pointer.
    copy->fineOf_ = fineOf_;
    copy->coarseBelow_ = coarseBelow_;
    copy->mesh = mesh;
    copy->sharedMaterial = sharedMaterial;
    copy->materialName = materialName;
    copy->frustumCulling = frustumCulling;
    copy->sortingLayer = sortingLayer;
    copy->sortingOrder = sortingOrder;
    // A template's own material travels as the copy's own material.
    if (own_) copy->own_ = std::make_shared<Material>(*own_);
    return copy;
}

}  // namespace qv
