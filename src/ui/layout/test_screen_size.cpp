/*
 * Redirects the main camera into a texture of scaled size and hands the same texture to the quad's
 * material. The work happens at creation and again on each SetResolution call; destruction gives
 * the camera back its direct output.
 */
#include "ui/layout/test_screen_size.h"

#include "core/game_context.h"
#include "core/gold_finger_manager.h"
#include "platform/base/device_facts.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace qv::game {

// 1080 x 1920 at rate 0.75 gives 810 x 1440.
glm::ivec2 TestScreenSize::sizeFor(glm::ivec2 screen, float rate) {
    return {static_cast<int>(static_cast<float>(screen.x) * rate),
            static_cast<int>(static_cast<float>(screen.y) * rate)};
}

void TestScreenSize::onCreate() {
    SetResolution(GoldFingerManager::Instance().rtCamera / 100);
}

void TestScreenSize::SetResolution(float rate) {
    glm::ivec2 screen{1080, 1920};
    if (GameContext::exists()) {
        const DeviceFacts& d = GameContext::current().device();
        screen = {d.screenWidth, d.screenHeight};
    }
    glm::ivec2 size = sizeFor(screen, rate);
    // Nothing has changed yet, so a rate that leaves no pixels keeps the former target.
    if (size.x <= 0 || size.y <= 0) return;
    // The quad keeps height 1 and takes the texture's aspect as width: 810 / 1440 = 0.5625.
    if (Object* quad = world().get(quadTF))
        quad->transform().setLocalScale(
            {static_cast<float>(size.x) / static_cast<float>(size.y), 1, 1});
    rt = Texture::renderTarget(size.x, size.y);
    if (Camera* main = world().service<Renderer>().mainCamera()) main->targetTexture = rt;
    if (mat) mat->setMainTexture(rt);
}

void TestScreenSize::onDestroy() {
    // The renderer may be absent here, and a target that someone else has since set on the camera
    // is left alone.
    if (auto* renderer = world().findService<Renderer>())
        if (Camera* main = renderer->mainCamera(); main && main->targetTexture == rt)
            main->targetTexture = nullptr;
    rt.reset();
}

// The texture is not copied, but the material is shared with the clone.
std::unique_ptr<Component> TestScreenSize::clone() const {
    auto c = std::make_unique<TestScreenSize>();
    c->quadTF = quadTF;
    c->mat = mat;
    return c;
}

}  // namespace qv::game
