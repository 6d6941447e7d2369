/*
 * Hides a mesh at start by setting its colour's alpha to zero, then raises the alpha in steps once
 * its bounds first come into the main camera's view. onStart must run first, since it stores the
 * colour, the step size and the step count that fadeIn works from. onStep watches for the change
 * from unseen to seen and starts the routine; left_ counts down across it, and at zero no later
 * sighting fades again.
 */
#include "level/scenery/into_camera_alpha_changer.h"

#include "platform/render/camera.h"
#include "platform/render/culling.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/world.h"

namespace qv::game {
Routine IntoCameraAlphaChanger::fadeIn() {
    const float wait = duration / static_cast<float>(times);
    while (left_ > 0) {
        Material* m = material();
        if (!m) co_return;
        color_.a += alphaStep_;
        m->setColor(colorProperty, color_);
        co_await waitSeconds(wait);
        // Counted after the wait, so stepsLeft() reaches zero only when the last step's time has
        // passed.
        --left_;
    }
}

Material* IntoCameraAlphaChanger::material() const {
    MeshRenderer* r = renderer_.get();
    if (!r) return nullptr;
    return isSharedMaterial ? r->sharedMaterial.get() : &r->material();
}

void IntoCameraAlphaChanger::onStart() {
    renderer_ = object().getComponent<MeshRenderer>();
    Material* m = material();
    if (!m) return;
    color_ = m->getColor(colorProperty);
    alphaStep_ = color_.a / 10;
    color_.a = 0;
    m->setColor(colorProperty, color_);
    left_ = times;
}

bool IntoCameraAlphaChanger::visibleNow() const {
    MeshRenderer* r = renderer_.get();
    if (!r || !r->isActiveAndEnabled() || !r->mesh) return false;
    auto& renderer = world().service<Renderer>();
    const Camera* camera = renderer.mainCamera();
    if (!camera) return false;
    glm::ivec2 size = renderer.frameSize();
    // A frame without a usable size is judged as a 1080 by 1920 portrait.
    if (size.x <= 0 || size.y <= 0) size = {1080, 1920};
    const CameraView view = renderer.viewOf(*camera, size);
    return boundsVisible(view, r->mesh->bounds(), transform().localToWorld());
}

void IntoCameraAlphaChanger::onStep() {
    if (!renderer_) return;
    const bool visible = visibleNow();
    if (visible == wasVisible_) return;
    wasVisible_ = visible;
    // A second sighting during a fade must not start another routine on the same color_ and left_.
    if (visible && left_ > 0 && times > 0 && !fading_.running())
        fading_ = startRoutine(*this, fadeIn());
}

std::unique_ptr<Component> IntoCameraAlphaChanger::clone() const {
    auto copy = std::make_unique<IntoCameraAlphaChanger>();
    copy->colorProperty = colorProperty;
    copy->isSharedMaterial = isSharedMaterial;
    copy->duration = duration;
    copy->times = times;
    return copy;
}

}  // namespace qv::game
