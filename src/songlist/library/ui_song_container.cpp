/*
 * Switches a mixed list cell between its two cards by activating one object and deactivating the
 * other; either card may be absent.
 */
#include "songlist/library/ui_song_container.h"

#include "platform/scene/world.h"
#include "songlist/card/ui_song_item.h"
#include "ui/ui_mono_item.h"

namespace qv::game {

void UISongContainer::SetType(int type) {
    if (type != kSong && type != kNone && type != kWeapon) return;
    if (UISongItem* song = songItem.get()) song->object().setActive(type == kSong);
    if (Object* weapon = world().get(insertItem)) weapon->setActive(type == kWeapon);
}

UIMonoItem* UISongContainer::InsertCard() const {
    Object* weapon = world().get(insertItem);
    return weapon ? weapon->getComponent<UIMonoItem>() : nullptr;
}

void UISongContainer::Close() {
    if (UIMonoItem* weapon = InsertCard()) weapon->Close();
    if (UISongItem* song = songItem.get()) song->Close();
}

UISongContainer* UISongContainer::Create(Object* parent) {
    return UIMonoItem::Create<UISongContainer>(parent, "UISongContainer");
}

// The copy starts with empty card references, so it cannot act on this cell's cards; its own must
// be set before SetType or Close has an effect.
std::unique_ptr<Component> UISongContainer::clone() const {
    return std::make_unique<UISongContainer>();
}

}  // namespace qv::game
