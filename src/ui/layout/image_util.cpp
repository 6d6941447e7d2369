/*
 * Gives an image the sprite of a named icon by building the icon's template for a moment and
 * taking the sprite from it. The public functions accept a null image and return the pointer they
 * got, and the sized variants set the sprite first.
 */
#include "ui/layout/image_util.h"

#include <string>

#include "core/game_context.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv::game::ImageUtil {
namespace {

// The sprite that the icon template "IconImg/<name>" carries, or none.
std::shared_ptr<const Sprite> iconSprite(std::string_view imgName) {
    if (!GameContext::exists()) return nullptr;
    auto& ctx = GameContext::current();
    std::string name = "IconImg/" + std::string(imgName);
    if (!ctx.templates().exists(name)) return nullptr;
    auto made = ctx.templates().instantiate(name, ctx.world());
    if (!made) return nullptr;
    Object* icon = *made;
    std::shared_ptr<const Sprite> sprite;
    if (auto* image = icon->getComponentInChildren<Image>(true)) sprite = image->sprite;
    // The instance served only for the lookup; the shared pointer keeps the sprite alive after it
    // is destroyed.
    ctx.world().destroyImmediate(*icon);
    return sprite;
}

}  // namespace

Image* SetImage(std::string_view imgName, Image* img) {
    if (!img) return img;
    // An unknown icon leaves the old sprite in place; the sized variants still resize the image
    // then.
    if (auto sprite = iconSprite(imgName)) {
        img->sprite = sprite;
        img->setVerticesDirty();
    }
    return img;
}

Image* SetImage(std::string_view imgName, Image* img, glm::vec2 size) {
    SetImage(imgName, img);
    if (img) img->rectTransform().setSizeDelta(size);
    return img;
}

Image* SetImageNativeSize(std::string_view imgName, Image* img) {
    SetImage(imgName, img);
    if (img) img->setNativeSize();
    return img;
}

}  // namespace qv::game::ImageUtil
