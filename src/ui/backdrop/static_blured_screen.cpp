#include "ui/backdrop/static_blured_screen.h"

#include "platform/canvas/raw_image.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {

void StaticBluredScreen::Capture(const Camera* through) {
    auto& image = object().getOrAddComponent<RawImage>();
    // Without a drawing context (tests of the UI alone) the image stays
    // empty: the backdrop then shows its own colour, never an old capture.
    image.texture =
        Renderer::canDraw() ? world().service<Renderer>().captureBlurred(through) : nullptr;
}

void StaticBluredScreen::Clear() {
    if (auto* image = object().getComponent<RawImage>()) image->texture = nullptr;
}

bool StaticBluredScreen::HasCapture() const {
    auto* image = object().getComponent<RawImage>();
    return image && image->texture;
}

std::unique_ptr<Component> StaticBluredScreen::clone() const {
    return std::make_unique<StaticBluredScreen>();
}

}  // namespace qv::game
