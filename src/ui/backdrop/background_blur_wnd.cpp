/*
 * Keeps one blur backdrop per game context and shows a capture of the screen on it. Locate stores
 * the camera and calls SetVisible, which places the object through BackgroundBlur and then
 * captures or clears. The camera decides both the canvas the object stands on and the view that is
 * captured, so it has to be stored first.
 */
#include "ui/backdrop/background_blur_wnd.h"

#include <glm/gtc/quaternion.hpp>

#include "core/game_context.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "ui/backdrop/static_blured_screen.h"
#include "ui/ui_root.h"
#include "ui/ui_templates.h"

namespace qv::game {
namespace {

struct BlurStatics {
    Ref<Camera> blurCamera;
    ObjectId mBackgroundBlurWnd;
    Ref<StaticBluredScreen> mStaticBluredScreen;
};

BlurStatics& blur() {
    return GameContext::current().statics<BlurStatics>(typeid(BlurStatics));
}

}  // namespace

Object* BackgroundBlurWnd::BackgroundBlur() {
    auto& s = blur();
    World& world = GameContext::current().world();
    // The object is kept by id, so one that was destroyed reads as null here and is made again.
    Object* o = world.get(s.mBackgroundBlurWnd);
    UIRoot* root = UIRoot::Instance();
    if (!o) {
        auto prefab = loadUiTemplate("BackgroundBlurWnd");
        if (!prefab) return nullptr;
        o = instantiateUi(*prefab, root ? root->RootLayer(ECanvasLayer::Main) : nullptr);
        if (!o) return nullptr;
        o->setName("BackgroundBlurWnd");
        s.mBackgroundBlurWnd = o->id();
    }
    s.mStaticBluredScreen = &o->getOrAddComponent<StaticBluredScreen>();
    Camera* cam = s.blurCamera.get();
    Camera* mainCamera = world.service<Renderer>().mainCamera();
    float angle = 0;
    // No camera, a camera that is gone and the main camera all count as the default view.
    if (!cam || cam == mainCamera) {
        if (root) o->setParent(root->RootLayer(ECanvasLayer::Main), false);
    } else {
        // A capture through another camera stands turned over on the
        // MessageBox canvas, in front of it.
        if (root) o->setParent(root->RootLayer(ECanvasLayer::MessageBox), false);
        glm::vec3 p = o->transform().localPosition();
        o->transform().setLocalPosition({p.x, p.y, -100});
        angle = 180;
    }
    // Written on both paths, so that an object turned to 180 degrees for another camera returns to
    // 0 when the default view is used again.
    o->transform().setLocalRotation(glm::quat(glm::radians(glm::vec3(angle, 0, 0))));
    o->setAsFirstSibling();
    return o;
}

bool BackgroundBlurWnd::Visible() {
    World& world = GameContext::current().world();
    // Reads the id directly instead of calling BackgroundBlur, so that asking neither makes nor
    // moves the object.
    Object* o = world.get(blur().mBackgroundBlurWnd);
    return o && o->activeSelf();
}

void BackgroundBlurWnd::SetVisible(bool visible) {
    // This call also refreshes the reference to the capture component that is used below.
    Object* o = BackgroundBlur();
    if (!o) return;
    auto& s = blur();
    // The capture is taken while the backdrop is out of the picture, so that
    // it shows what lies behind it and never an older capture.
    o->setActive(false);
    if (s.mStaticBluredScreen) {
        if (visible)
            s.mStaticBluredScreen->Capture(s.blurCamera.get());
        else
            s.mStaticBluredScreen->Clear();
    }
    o->setActive(visible);
}

void BackgroundBlurWnd::Locate(bool show, Camera* cam) {
    blur().blurCamera = cam;
    SetVisible(show);
}

}  // namespace qv::game
