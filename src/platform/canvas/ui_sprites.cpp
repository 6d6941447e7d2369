/*
 * Looks a sprite name up across the registered atlases; a null atlas is ignored when added.
 */
#include "platform/canvas/ui_sprites.h"

#include "platform/canvas/sprite_atlas.h"

namespace qv {

void UiSprites::add(std::shared_ptr<SpriteAtlas> atlas) {
    if (atlas) atlases_.push_back(std::move(atlas));
}

// When two atlases hold the same name, the one added first wins. Returns null if none has it.
std::shared_ptr<const Sprite> UiSprites::find(std::string_view name) const {
    for (auto& a : atlases_)
        if (auto s = a->find(name)) return s;
    return nullptr;
}

}  // namespace qv
