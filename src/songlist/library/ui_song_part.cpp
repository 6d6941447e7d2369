/*
 * Builds a section of song cards and keeps its height in step with them. ResetData creates one
 * card per song, adds up their heights on top of the title's and sets the section's size for its
 * PartType. After that the favourites section changes one card at a time: UpdataFavorite adds or
 * removes a card and resize moves the height by one pitch and rebuilds the layouts. The card
 * references in songItems can go empty, so code that walks them checks each one first.
 */
#include "songlist/library/ui_song_part.h"

#include <algorithm>

#include "core/messages.h"
#include "data/localization_text.h"
#include "data/song_data_manager.h"
#include "data/ui_localization.h"
#include "platform/canvas/layout_system.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/world.h"
#include "songlist/card/ui_song_item.h"

namespace qv::game {
namespace {

constexpr int kFirstFavouriteSibling = 2;  // the top of the listed favourites

// An object without a RectTransform counts as height 0 and so adds nothing to the section.
float heightOf(Object* o) {
    RectTransform* rect = RectTransform::find(o);
    return rect ? rect->size().y : 0;
}

}  // namespace

// Works on its own copy of the list. Songs A, B and C collected at 5, 9 and 5 come out as B, A, C;
// the stable sort is what keeps A before C.
std::vector<SongData> UISongPart::OrderByCollectTime(std::vector<SongData> songs) {
    std::stable_sort(songs.begin(), songs.end(), [](const SongData& a, const SongData& b) {
        return a.CollectTime() > b.CollectTime();
    });
    return songs;
}

bool UISongPart::Initialize() {
    Object* self = SelfObject();
    if (!self) return false;
    // A control that is not found gives an empty id, and the lookups made with these ids check for
    // null before use.
    auto idOf = [this](const char* name) {
        Object* o = Control(name);
        return o ? o->id() : ObjectId{};
    };
    mTitle = idOf("titleText");
    mItemList = idOf("ItemList");
    mSongDIY = idOf("UISongDIY");
    mSongStayUp = idOf("UISongStayUp");
    BackGroudKuang = idOf("background");
    // The running height starts with the title's, and ResetData adds the cards to it.
    mHeight = heightOf(self->world().get(mTitle));
    GlobalFunc::addListener<&UISongPart::UpdataFavorite>(EMessageType::FavoriteDisplay, "", this);
    GlobalFunc::addListener<&UISongPart::onSongUnlocked>(EMessageType::UnlockSongUI, "", this);
    return UIItem::Initialize();
}

bool UISongPart::OnUpdate() {
    ResetData();
    return true;
}

// Both part types go through the same sort and card creation; they differ only in the footer and
// in which fixed object is shown. With a title of 100 and three cards of 234, mHeight becomes 100
// + 3 * 244 = 832. The imported section is then 832 + 10 + 244 = 1086 high and the favourites 832
// + 60 + 244 = 1136.
void UISongPart::ResetData() {
    if (!SelfObject()) return;
    World& world = SelfObject()->world();
    Object* list = world.get(mItemList);
    const auto* given = DataAs<SongListData>();
    std::vector<SongData> songs =
        OrderByCollectTime(given ? given->songs : std::vector<SongData>{});
    for (const SongData& song : songs) {
        if (!list) break;
        UISongItem* card = UISongItem::Create(list);
        if (!card) break;
        card->object().setActive(true);
        card->object().transform().setLocalScale(glm::vec3(1));
        card->SetData(song);
        songItems.emplace_back(card);
        mHeight += heightOf(&card->object()) + kCardGap;
    }
    Object* diy = world.get(mSongDIY);
    Object* hint = world.get(mSongStayUp);
    // A width that was already set is kept; otherwise the current rect supplies it, so only the
    // height changes here.
    float width = Size().x > 0 ? Size().x : RectTransform::of(*SelfObject()).size().x;
    if (partType == PartType::SongDIY) {
        // The extra kCardPitch is room for the fixed object beside the song cards: the import card
        // here, the hint in the other branch.
        SetSize({width, mHeight + kDIYFooter + kCardPitch});
        if (diy) {
            diy->setActive(true);
            diy->setAsFirstSibling();
        }
        if (hint) hint->setActive(false);
    } else {
        SetSize({width, mHeight + kFavoFooter + kCardPitch});
        if (diy) diy->setActive(false);
        if (hint) {
            hint->setActive(true);
            // Moved last after the cards are created, so the hint stays below them.
            hint->setAsLastSibling();
        }
    }
}

void UISongPart::SetTitle(const std::string& key) {
    Object* title = SelfObject() ? SelfObject()->world().get(mTitle) : nullptr;
    if (!title) return;
    if (auto* label = title->getComponentInChildren<LocalizationText>(true)) {
        label->ChangeKey(key);
    } else if (Text* text = title->getComponentInChildren<Text>(true)) {
        text->text = key;
    }
}

float UISongPart::GroupHeigth() const {
    return Size().y;
}

void UISongPart::onSongUnlocked(const Message& message) {
    for (const Ref<UISongItem>& card : songItems)
        if (card) card->OnSongUnlocked(message);
}

// Works as a toggle: the message holds only a name, so a song that has a card here is taken out
// and one that has none is added. The imported section ignores it.
void UISongPart::UpdataFavorite(const Message& message) {
    const std::string* name = message.get<std::string>();
    if (partType != PartType::SongFavo || !name || !SelfObject()) return;
    // Empty references go first, because the search below calls through each one without a check.
    std::erase_if(songItems, [](const Ref<UISongItem>& c) { return !c; });
    auto shown = std::find_if(songItems.begin(), songItems.end(),
                              [&](const Ref<UISongItem>& c) { return c->GetSongName() == *name; });
    if (shown != songItems.end()) {
        // The pointer is taken before the erase, which invalidates the iterator; the card is
        // closed once the list no longer refers to it.
        UISongItem* card = shown->get();
        songItems.erase(shown);
        card->Close();
        resize(-kCardPitch);
        return;
    }
    Object* list = SelfObject()->world().get(mItemList);
    UISongItem* card = list ? UISongItem::Create(list) : nullptr;
    if (!card) return;
    if (const SongData* song = SongDataManager::Instance().GetSongByName(*name)) {
        card->SetData(*song);
    } else {
        GameLog::Error("No such song named:   {0}", *name);
    }
    songItems.emplace_back(card);
    // A song just marked is the newest favourite, so its card goes to the top, matching the
    // newest-first order of ResetData.
    card->object().setSiblingIndex(kFirstFavouriteSibling);
    resize(kCardPitch);
}

// Callers must have checked SelfObject, which is used here without a test. The item list is laid
// out before the parent, so the parent arranges its sections around the new size.
void UISongPart::resize(float change) {
    SetSize({Size().x, Size().y + change});
    Object* self = SelfObject();
    LayoutSystem& layout = self->world().service<LayoutSystem>();
    if (Object* list = self->world().get(mItemList))
        if (RectTransform* rect = RectTransform::find(list))
            layout.forceRebuildLayoutImmediate(*rect);
    if (RectTransform* parent = RectTransform::find(self->parent()))
        layout.forceRebuildLayoutImmediate(*parent);
}

void UISongPart::UpdateCards() {
    // Cards returns a separate vector of live cards, so no empty reference is met in the loop.
    for (UISongItem* card : Cards())
        if (card->Song()) card->SetData(*card->Song());
}

std::vector<UISongItem*> UISongPart::Cards() const {
    std::vector<UISongItem*> out;
    for (const Ref<UISongItem>& card : songItems)
        if (card) out.push_back(card.get());
    return out;
}

bool UISongPart::OnClose() {
    if (GameContext::exists())
        GlobalFunc::removeListener<&UISongPart::UpdataFavorite>(EMessageType::FavoriteDisplay, "",
                                                                this);
    if (GameContext::exists())
        GlobalFunc::removeListener<&UISongPart::onSongUnlocked>(EMessageType::UnlockSongUI, "",
                                                                this);
    // The references are dropped before the base class closes the section.
    songItems.clear();
    return UIItem::OnClose();
}

}  // namespace qv::game
