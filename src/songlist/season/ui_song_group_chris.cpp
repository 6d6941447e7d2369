/*
 * Builds the festival's group card: four buttons that open windows, a time-left strip and a column
 * of song cards. Initialize wires the buttons and makes the strip; OnUpdate takes the song list
 * out of mData, replaces the cards and resizes the whole card to fit. Whether the festival is
 * running decides which template and style the songs get, and Show does nothing when it is not.
 * Cards are held through Ref and the back-to-top button by id, so both are looked up again before
 * use.
 */
#include "songlist/season/ui_song_group_chris.h"

#include "data/song_data.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/vertical_layout_group.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"
#include "services/season_period.h"
#include "songlist/card/ui_song_item.h"
#include "songlist/library/song_list_data.h"
#include "songlist/season/chris_rank_wnd.h"
#include "songlist/season/christmas_des_wnd.h"
#include "songlist/season/daily_task_wnd.h"
#include "songlist/season/ui_christmas_time_left.h"
#include "songlist/season/xmas_gift_wnd.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/open_window.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

// A missing object, or one without a RectTransform, counts as 0 and so adds nothing to the summed
// height.
float heightOf(const Object* o) {
    const RectTransform* rect = o ? o->getComponent<RectTransform>() : nullptr;
    return rect ? rect->size().y : 0.0f;
}

void setRedPoint(Object* button, bool on) {
    if (Object* point = button ? button->find("New") : nullptr) point->setActive(on);
}

}  // namespace

bool UISongGroupChris::Initialize() {
    // The library makes its back-to-top button only while the festival runs.
    if (UIRoot* root = UIRoot::Instance(); root && GlobalFunc::DuringChristmas())
        if (Object* top = Control("UIBackToTop", &root->object())) backToTop_ = top->id();
    bindButton(
        "GiftBtn", [] { GlobalFunc::OpenWnd<XmasGiftWnd>(); }, "xmas_click_gift");
    bindButton(
        "TaskBtn", [] { GlobalFunc::OpenWnd<DailyTaskWnd>(); }, "xmas_click_request");
    bindButton(
        "DescBtn", [] { GlobalFunc::OpenWnd<ChristmasDesWnd>(); }, "xmas_click_description");
    bindButton(
        "RankBtn", [] { GlobalFunc::OpenWnd<ChrisRankWnd>(); }, "xmas_click_ranking");
    // Guarded so that a repeated Initialize keeps the strip it has; Close resets the pointer,
    // after which a new one can be made.
    if (!timeLeft_)
        if (Object* strip = world().get(topList))
            timeLeft_ = UIItem::Make<UIChristmasTimeLeft>(strip, "UIChristmasTimeLeft");
    return UISongGroup::Initialize();
}

// The handler keeps the event pointer, not a copy of the text, so pass a string literal or other
// text that outlives the button.
void UISongGroupChris::bindButton(const char* name, void (*open)(), const char* event) {
    dialog::onClick(Control(name), [this, open, event](Object*) {
        dialog::playClick();
        open();
        // The window covers the library; its back-to-top button would float over it.
        if (Object* top = world().get(backToTop_); top && top->activeSelf()) top->setActive(false);
        AnalyticHelper::FireEvent(event);
    });
}

void UISongGroupChris::RedPointView(bool gift, bool task, bool rank) {
    setRedPoint(Control("GiftBtn"), gift);
    setRedPoint(Control("TaskBtn"), task);
    setRedPoint(Control("RankBtn"), rank);
}

void UISongGroupChris::Show() {
    if (!GlobalFunc::DuringChristmas()) return;  // the festival is over
    UISongGroup::Show();
}

bool UISongGroupChris::OnUpdate() {
    const auto* list = std::any_cast<SongListData>(&mData);
    // Null means mData holds no song list; the cards already in place are then kept.
    if (!list) return true;
    clearCards();
    Object* items = world().get(mItemList);
    if (!items) return true;
    // Read once per rebuild so that style and template agree across the cards even if the festival
    // ends meanwhile.
    const bool during = GlobalFunc::DuringChristmas();
    const int style = during ? kDuringStyle : kAfterStyle;
    const auto* layout = items->getComponent<VerticalLayoutGroup>();
    const float spacing = layout ? layout->spacing : 0.0f;
    float h = heightOf(world().get(mActivity));
    for (const SongData& song : list->songs) {
        UISongItem* card = makeCard(items, song, during);
        if (!card) continue;  // the template's failure is logged
        card->SetData(song);
        card->AddStyle(style);
        cards_.emplace_back(card);
        h += heightOf(card->SelfObject()) + spacing;
    }
    // The loop adds a spacing after each card, one more than there are gaps between cards. With a
    // title of 300, spacing 10 and two cards of 100, 300 + 110 + 110 = 520, and taking off 10 and
    // 88 leaves 422.
    h -= spacing + kHeightTrim;
    if (Object* frame = world().get(BackGroudKuang)) frame->setAsLastSibling();
    if (RectTransform* rect = object().getComponent<RectTransform>())
        rect->setSizeWithCurrentAnchors(Axis::Vertical, h);
    return true;
}

UISongItem* UISongGroupChris::makeCard(Object* items, const SongData& song, bool during) {
    // After the festival its songs stay open on the festival's own card.
    if (!during) return UISongItem::Create(items, kAfterCard);
    // During it each song has a festival card of its own; a song without one
    // (its template's absence is logged) shows on the plain card.
    const std::string own = kDuringCardFolder + std::to_string(song.SongId);
    if (UISongItem* card = UISongItem::Create(items, own)) return card;
    return UISongItem::Create(items);
}

void UISongGroupChris::clearCards() {
    // A card that is already gone gives null here and is skipped.
    for (Ref<UISongItem>& card : cards_)
        if (UISongItem* c = card.get()) UISongItem::Destroy(c);
    cards_.clear();
}

void UISongGroupChris::Close() {
    if (timeLeft_) {
        timeLeft_->Close();
        timeLeft_.reset();
    }
    UISongGroup::Close();
}

std::unique_ptr<Component> UISongGroupChris::clone() const {
    auto copy = std::make_unique<UISongGroupChris>();
    copy->mGroupId = mGroupId;
    copy->mActivity = mActivity;
    copy->topList = topList;
    return copy;
}

}  // namespace qv::game
