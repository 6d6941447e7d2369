/*
 * Gives a scene cell its id and picture, and shows the selection mark when the selected id equals
 * its own.
 */
#include "ui/lists/com_scene.h"

#include "resources/sprite_manager.h"

namespace qv::game {

void ComScene::Init(int sceneId, std::string_view groupIcon) {
    id = sceneId;
    Image* image = img.get();
    if (!image) return;
    SpritePtr sprite = SpriteManager::GetSprite(groupIcon);
    // The default sprite counts as not found, so the picture already on the image stays.
    if (sprite && sprite != SpriteManager::GetDefaultSprite()) image->sprite = sprite;
}

void ComScene::SetSelectedFlagOn(int index) {
    if (Image* mark = imgSelected.get()) mark->object().setActive(id == index);
}

std::unique_ptr<Component> ComScene::clone() const {
    auto c = std::make_unique<ComScene>();
    c->img = img;
    c->imgSelected = imgSelected;
    c->id = id;
    return c;
}

}  // namespace qv::game
