#include "platform/render/mesh_renderer.h"

#include "platform/render/culling.h"
#include "platform/render/material_library.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace qv {

Material& MeshRenderer::material() {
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
    if (!sharedMaterial) sharedMaterial = library.get("lit");
}

void MeshRenderer::collect(DrawContext& context) const {
    const Material* m = currentMaterial();
    if (!mesh || !m || mesh->indices.empty()) return;
    const glm::mat4& model = transform().localToWorld();
    if (frustumCulling && !boundsVisible(context.camera, mesh->bounds(), model)) return;
    DrawCommand& c = context.out.emplace_back();
    c.mesh = mesh.get();
    c.material = m;
    c.model = model;
    c.sortingLayer = sortingLayer;
    c.sortingOrder = sortingOrder;
}

std::unique_ptr<Component> MeshRenderer::clone() const {
    auto copy = std::make_unique<MeshRenderer>();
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
