/*
 * One render target, made at start, links camera and image; a clone makes its own at its own
 * start.
 */
#include "ui/widgets/ui_3d_helper.h"

namespace qv::game {

void UI3DHelper::onStart() {
    rt = Texture::renderTarget(kTextureSize, kTextureSize);
    if (Camera* c = mCamera.get()) c->targetTexture = rt;
    if (RawImage* image = mRawImage.get()) image->texture = rt;
}

void UI3DHelper::onDestroy() {
    // A target that something else has given the camera since is left in place.
    if (Camera* c = mCamera.get(); c && c->targetTexture == rt) c->targetTexture = nullptr;
    rt.reset();
}

std::unique_ptr<Component> UI3DHelper::clone() const {
    auto c = std::make_unique<UI3DHelper>();
    c->mCamera = mCamera;
    c->mRawImage = mRawImage;
    c->objPos = objPos;
    return c;
}

}  // namespace qv::game
