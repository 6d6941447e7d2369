#pragma once
// Shows a 3D object inside the UI: a camera renders objPos's children into a
// 512 x 512 texture that a raw image shows.

#include <memory>

#include "platform/canvas/raw_image.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class UI3DHelper : public Component {
  public:
    static constexpr int kTextureSize = 512;  // pixels

    Ref<Camera> mCamera;
    Ref<RawImage> mRawImage;
    ObjectId objPos;  // parent of the shown object

    std::shared_ptr<Texture> texture() const { return rt; }

    void onStart() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    std::shared_ptr<Texture> rt;
};

}  // namespace qv::game
