/*
 * Scrolls a texture by adding to an offset each step and writing it to the material
 * ScrolledMaterial picks. onCreate finds the component that draws, onStart readies an image's
 * material and onStep does the moving.
 */
#include "level/scenery/eluosifangkuai.h"

#include "platform/canvas/image.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace qv::game {
namespace {

// A material of the image's own that draws it as the canvas would.
std::shared_ptr<Material> ownUiMaterial(const Image& image) {
    auto material = std::make_shared<Material>("ui");
    material->blend = BlendMode::Alpha;
    material->cull = CullMode::Off;
    material->depthWrite = false;
    material->depthTest = false;
    material->renderQueue = 3000;
    material->name = "scrolling " + image.object().name();
    return material;
}

}  // namespace

void eluosifangkuai::onCreate() {
    renderer_ = object().getComponent<MeshRenderer>();
    if (!renderer_) image_ = object().getComponent<Image>();
}

void eluosifangkuai::onStart() {
    offset = glm::vec2(0);
    // The image's sprite is resolved once every component is created.
    if (Image* image = image_.get()) {
        // A material already set on the image is kept, and so is its texture; only what is absent
        // is filled in.
        if (!image->material) image->material = ownUiMaterial(*image);
        if (!image->material->mainTexture()) image->material->setMainTexture(image->mainTexture());
    }
}

Material* eluosifangkuai::ScrolledMaterial() {
    if (MeshRenderer* r = renderer_.get()) return &r->material();
    if (Image* image = image_.get()) return image->material.get();
    return nullptr;
}

void eluosifangkuai::onStep() {
    Material* material = ScrolledMaterial();
    if (!material) return;
    // At speed 1 with ItemPos (0, 1), a step of 0.02 s adds 0.02 to offset.y.
    offset += ItemPos * time().deltaTime * speed;
    // Read back each step so the scale survives the write; a material without the vector counts as
    // scale 1.
    const glm::vec4 st = material->getVector("_MainTex_ST", {1, 1, 0, 0});
    material->setVector("_MainTex_ST", {st.x, st.y, offset.x, offset.y});
}

std::unique_ptr<Component> eluosifangkuai::clone() const {
    // Only the settings are copied; onCreate and onStart set up the rest on the new object.
    auto copy = std::make_unique<eluosifangkuai>();
    copy->speed = speed;
    copy->ItemPos = ItemPos;
    return copy;
}

}  // namespace qv::game
