/*
 * Plugs the library's group card into the UI layer's card factory, so code that knows only
 * SongGroupCardMaker can build a UISongGroup under a pool object, and receives null when the
 * template yields no card.
 */
#include "songlist/library/song_group_card_provider.h"

#include <memory>

#include "core/provided.h"
#include "songlist/library/ui_song_group.h"
#include "ui/song_group_card_maker.h"
#include "ui/ui_mono_item.h"

namespace qv::game {
namespace {

class LibrarySongGroupCards : public SongGroupCardMaker {
  public:
    Object* MakeCard(Object* pool) override {
        UISongGroup* card = UIMonoItem::Create<UISongGroup>(pool, "UISongGroup", "");
        return card ? &card->object() : nullptr;
    }
};

}  // namespace

void ProvideSongGroupCards() {
    provide<SongGroupCardMaker>(std::make_shared<LibrarySongGroupCards>());
}

}  // namespace qv::game
