/*
 * Draws one texture as a single quad over the object's rectangle, and nothing when that rectangle
 * is empty. Without a texture of its own it reports the plain white one.
 */
#include "platform/canvas/raw_image.h"

#include "platform/canvas/rect_transform.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/render/texture_loader.h"

namespace qv {

std::shared_ptr<Texture> RawImage::mainTexture() const {
    return texture ? texture : whiteTexture();
}

void RawImage::setNativeSize() {
    if (!texture) return;
    RectTransform& rt = rectTransform();
    // With the anchors together, the size delta is the whole size: 512 texels at uv width 0.5 give
    // 256.
    rt.setAnchorMax(rt.anchorMin());
    rt.setSizeDelta({texture->width() * uvRect.z, texture->height() * uvRect.w});
}

void RawImage::populateMesh(UiMesh& mesh) {
    UiRect r = rectTransform().rect();
    if (r.size.x <= 0 || r.size.y <= 0) return;
    if (material && texture && material->mainTexture() != texture)
        material->setMainTexture(texture);
    // uvRect counts v up from the image's bottom; texture rows run top down,
    // render targets (camera targets, blur captures) included.
    auto v = [](float y) { return 1 - y; };
    // A uvRect y of 0.25 and height 0.5 give v 0.75 at the bottom and 0.25 at the top.
    mesh.addQuad(r.min, r.max(), {uvRect.x, v(uvRect.y)},
                 {uvRect.x + uvRect.z, v(uvRect.y + uvRect.w)}, color);
}

std::unique_ptr<Component> RawImage::clone() const {
    auto c = std::make_unique<RawImage>();
    copyGraphicFields(*c);
    c->texture = texture;
    c->uvRect = uvRect;
    return c;
}

}  // namespace qv
