/*
 * Fills a song card from one song record and answers its taps. Create binds the buttons and opens
 * the card, which registers it and starts the language listener. A song assignment then runs
 * OnUpdate, which resets the lock-dependent parts, derives the style bits from the lock type and
 * hands a copy to ResetData. ResetData draws in a fixed order, where later steps override earlier
 * ones. Taps read the stored song back through Song().
 */
#include "songlist/card/ui_song_item.h"

#include <exception>

#include <fmt/format.h>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "data/data_manager.h"
#include "data/font_manager.h"
#include "data/shared_values.h"
#include "data/song_rules.h"
#include "data/ui_localization.h"
#include "platform/base/text.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/world.h"
#include "resources/sprite_manager.h"
#include "services/analytic_helper.h"
#include "services/reward_ads.h"
#include "services/season_period.h"
#include "songlist/card/touch_mask.h"
#include "songlist/card/ui_head_phone_list.h"
#include "songlist/preview/try_play_song.h"
#include "ui/backdrop/backdrop_colors.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/sound.h"
#include "ui/widgets/ui_star_list.h"

namespace qv::game {
namespace {

constexpr const char* kFavouriteOff = "ui/bg_song_collect";
constexpr const char* kFavouriteOn = "ui/bg_song_collect1";
constexpr const char* kBackgroundKinds[] = {"normal", "pop", "chris", "shuimo"};
constexpr int kShuimoLevel = 11;
// The card backgrounds, by their names in the sprite manager's "cardBacks" group.
constexpr const char* kNormalBack = "card";
constexpr const char* kPopBack = "song_card_pop";
constexpr const char* kShuimoBack = "song_card_shuimo";
// The plain card is the white card tinted black, see-through: dark glass
// over the group's colour.
constexpr Color kNormalTint{0, 0, 0, 0.3f};  // the ink-wash group always takes its own background

Image* imageOf(Object* o) {
    return o ? o->getComponent<Image>() : nullptr;
}

constexpr std::string_view kImportedCover = "cover_diy";

void setSprite(Image* image, std::string_view name) {
    if (!image) return;
    image->sprite = SpriteManager::GetSprite(name);
    image->spriteName = std::string(name);  // what the card shows, by name
    image->setVerticesDirty();
}

}  // namespace

UISongItem::UISongItem() = default;
UISongItem::~UISongItem() = default;

// Binding here as well as in OnUpdate means the taps work and the enter buttons are hidden even
// before a first song arrives.
UISongItem* UISongItem::Create(Object* parent, std::string_view prefabName) {
    UISongItem* card = UIMonoItem::Create<UISongItem>(parent, prefabName, "UISongItem");
    if (!card) return nullptr;
    card->InitializeCard();
    card->OnOpen();
    return card;
}

// Has to follow the song assignment, since OnUpdate starts again from an empty style.
void UISongItem::AddStyle(int bits) {
    mSongStyle = mSongStyle + bits;
    Show();
}

void UISongItem::Destroy(UISongItem* card) {
    if (card && card->SelfObject()) card->Close();
}

void UISongItem::onCreate() {
    GlobalFunc::AddISong(this);
}

// Covers a card destroyed without OnClose, whose listener is still on. The shared loading pointer
// is cleared only when it names this card, so another card's load is left alone and no pointer to
// a dead card remains.
void UISongItem::onDestroy() {
    if (!GameContext::exists()) return;  // the whole game is going
    GlobalFunc::RemoveISong(this);
    if (mListening) GlobalFunc::removeListeners(this);
    if (DataManager::LoadTryPlaySong() == this) DataManager::LoadTryPlaySong() = nullptr;
}

std::unique_ptr<Component> UISongItem::clone() const {
    return std::make_unique<UISongItem>();
}

// ---- lookups ----

Object* UISongItem::child(std::string_view name) const {
    return Control(name);
}

void UISongItem::setChildActive(std::string_view name, bool on) const {
    if (Object* o = child(name)) o->setActive(on);
}

const SongData* UISongItem::Song() const {
    return DataAs<SongData>();
}

std::string UISongItem::GetSongName() const {
    const SongData* song = Song();
    return song ? song->Name : std::string();
}

int UISongItem::GetSongId() const {
    const SongData* song = Song();
    return song ? song->SongId : -1;
}

// ---- binding and update ----

bool UISongItem::Initialize() {
    InitializeCard();
    return true;
}

// Doubles as the reset of a reused card: play button back, both enter buttons and both unlock
// parts hidden. OnShow and applyLockView afterwards turn on what the song needs. A child missing
// from the template is skipped.
void UISongItem::InitializeCard() {
    auto bind = [this](std::string_view name, void (UISongItem::*tap)()) {
        if (Object* o = child(name)) dialog::onClick(o, [this, tap](Object*) { (this->*tap)(); });
    };
    bind("BtnTryPlay", &UISongItem::OnClickTryPlay);
    bind("BtnTryPause", &UISongItem::OnClickTryPause);
    bind("ClickCast", &UISongItem::OnClickFevorite);
    bind("blockCast", &UISongItem::onClickBlock);
    bind("BtnTryEnter", &UISongItem::OnClickTryEnter);
    bind("BtnEnter", &UISongItem::OnClickEnter);
    DisplayBtnTryPlay(true);
    for (const char* name : {"BtnTryEnter", "BtnEnter", "UnlockState", "UnlockState1"})
        setChildActive(name, false);
    if (!mTryPlaySong) {
        if (Object* self = SelfObject())
            mTryPlaySong = Ref<TryPlaySong>(self->getComponent<TryPlaySong>());
    }
    if (!mHeadPhoneList) {
        if (Object* row = child("UIheadPhoneList"))
            mHeadPhoneList = UIItem::MakeOn<UIheadPhoneList>(row, row->parent());
    }
    bInitialized = true;
}

// With no song the card stays in its reset state. Lock types without a case add no bits, and
// Activity adds its bits only during the season.
bool UISongItem::OnUpdate() {
    InitializeCard();
    const SongData* song = Song();
    if (!song) return true;
    mSongStyle = SongStyle();
    switch (song->LockType()) {
        case LOCKTYPE::OPEN:
            mSongStyle = mSongStyle + SongStyle::starsUnlock;
            break;
        case LOCKTYPE::Activity:
            if (GlobalFunc::DuringChristmas())
                mSongStyle = mSongStyle + SongStyle::snowUnlock + SongStyle::hideIndex;
            break;
        case LOCKTYPE::Crowns:
            mSongStyle = mSongStyle + SongStyle::crownsUnlock;
            break;
        default:
            break;
    }
    const SongData copy = *song;  // ResetData stores the song again
    ResetData(copy);
    return true;
}

// These lines only turn parts on, so what must be off is hidden before Show (InitializeCard) or
// after it (the rest of ResetData).
bool UISongItem::OnShow() {
    if (Object* index = child("SongIndex"))
        if (Object* badge = index->parent()) badge->setActive(true);
    if (mSongStyle.Contains(SongStyle::starsUnlock)) {
        setChildActive("UnlockState", true);
        setChildActive("UnlockState1", true);
    }
    if (mSongStyle.Contains(SongStyle::crownsUnlock)) setChildActive("UnlockState", true);
    if (mSongStyle.Contains(SongStyle::snowUnlock)) setChildActive("BtnTryEnter", true);
    return UIMonoItem::OnShow();
}

bool UISongItem::OnOpen() {
    GlobalFunc::AddISong(this);
    GlobalFunc::addListener(
        EMessageType::LanguagleChangeUI, kNoFilter, this, [this](const Message&) { ReSetText(); },
        ListenerTiming::Immediate);
    mListening = true;
    return UIMonoItem::OnOpen();
}

// Clearing mListening keeps onDestroy from removing the listeners a second time.
bool UISongItem::OnClose() {
    GlobalFunc::RemoveISong(this);
    if (mListening) GlobalFunc::removeListeners(this);
    mListening = false;
    return UIMonoItem::OnClose();
}

// A name of exactly 22 characters is kept, while "A video song whose title runs far too long to
// fit" becomes "A video song whose tit" and the ellipsis. Spaces left at the cut are dropped
// first.
std::string UISongItem::CardName(const std::string& name) {
    if (charCount(name) <= static_cast<std::size_t>(kNameMaxChars)) return name;
    // A cut name says so: its first characters, then an ellipsis.
    std::string cut = cutToChars(name, kNameMaxChars);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return cut + "\u2026";
}

// Show comes first because OnShow turns on the index badge and unlock parts, which later lines
// turn off for a song with CoverIndex 0 or lock type 0 or 6. The imported view has to follow the
// preview buttons, because it hides the one just shown.
void UISongItem::ResetData(const SongData& song) {
    // Storing is skipped when the caller passes the card's own song. Below, s refers into the
    // stored data, so nothing there may assign mData.
    if (const SongData* held = Song(); !held || held != &song) mData = song;
    const SongData& s = *Song();
    Show();

    // Thai names take the Thai font whatever the system language.
    const Font font = FontManager::GetFont(
        GlobalFunc::IsThaiMusicName(s.SongId) ? "Thai" : DataManager::SystemLanguage(), 0);
    for (const char* name : {"SongName", "SongAuthor"}) {
        if (Text* t = dialog::textOf(child(name))) {
            t->style.family = font.family;
            t->style.bold = font.bold;
        }
    }
    dialog::setPlainText(dialog::textOf(child("SongAuthor")), s.Author);
    dialog::setPlainText(dialog::textOf(child("SongName")), CardName(s.Name));

    dialog::setText(dialog::textOf(child("SongIndex")), std::to_string(s.CoverIndex));
    if (Object* index = child("SongIndex"))
        if (Object* badge = index->parent()) badge->setActive(s.CoverIndex != 0);
    const bool imported = s.SongId <= 0;
    // A song from the device has no catalogue cover: it wears the drawn
    // "my music" one.
    setSprite(imageOf(child("SongCover")), imported && s.Cover.empty() ? kImportedCover : s.Cover);
    if (Object* best = child("BestScore")) {
        best->setActive(!imported && s.ScoreNum() > 0);
        dialog::setText(dialog::textOf(best),
                        UILocalization::Name("Best") + "  " + std::to_string(s.ScoreNum()));
    }
    SetMVIcon(s.Type == 1);

    // A pooled card may come from an imported song, whose view hid these.
    for (const char* name : {"GemNum", "GemIcon", "BtnFevorite", "FevoriteLine"})
        setChildActive(name, !imported);
    // Only the earned side is capped: 25 saved gems with a Reward of 30 read 20/30.
    dialog::setText(dialog::textOf(child("GemNum")),
                    fmt::format("     {0}/{1}", std::min(s.GemNum(), kGemShownCap), s.Reward));

    // With nothing in preview, the note marks the background song. With this song in preview, the
    // card gets the pause button and the note; with another one, it gets neither. Imported ids are
    // 0 or less, so they cannot match a running preview.
    const int audition = DataManager::mAuditionId();
    if (audition <= 0) {
        DisplayBtnTryPlay(true);
        SetMusicNote(s.SongId == DataManager::mBackgroundId());
    } else if (audition == s.SongId) {
        DisplayBtnTryPlay(false);
        SetMusicNote(true);
    } else {
        DisplayBtnTryPlay(true);
        SetMusicNote(false);
    }

    UIStarList* stars = nullptr;
    if (Object* row = child("UIStarList")) stars = row->getComponent<UIStarList>();
    if (!stars) GameLog::Error(" start list init == null ");
    if (!mHeadPhoneList) GameLog::Error(" headPhone list init == null ");
    // Hidden first because SetNum shows the row only for a count above 0; a reused card would
    // otherwise keep the row of an earlier device song.
    if (Object* row = child("UIheadPhoneList")) row->setActive(false);
    if (imported) {
        showImportedView(s);
    } else if (stars) {
        stars->SetNum(s.CrownNum(), s.StarNum(), s.CupNum(), s.CDNum());
    }

    // A caller that wants the loading look has to set it after the song, as SongCardPreview does.
    EnableLoadSong(false);
    const bool isNew = GlobalFunc::isNewSong(s.SongId);
    setChildActive("NewTag", isNew);
    setChildActive("HotTag", s.RightUpTag == 1 && !isNew);
    DisplayFevorite();
    if (Object* enter = child("BtnEnter"))
        if (Object* dot = Control("redPoint", enter)) dot->setActive(false);
    // The list decides the width; the card's own rectangle has it, not the
    // item's last set size (none before the first update).
    const RectTransform* rect = rectTransform();
    SetSize({rect ? rect->size().x : Size().x, kCardHeight});
    applyLockView(s);
    ReSetText();
}

// A device song of Type 1, a video, keeps the star row; any other swaps it for the headphones.
// SetNum(0) leaves the headphone row hidden, as ResetData left it.
void UISongItem::showImportedView(const SongData& song) {
    for (const char* name : {"GemNum", "GemIcon", "BtnFevorite", "BtnTryPlay", "BtnTryPause"})
        setChildActive(name, false);
    setChildActive("FevoriteLine", false);
    if (song.Type != 1) {
        if (mHeadPhoneList) mHeadPhoneList->SetNum(song.headPhoneNum());
        if (Object* row = child("UIStarList")) row->setActive(false);
        return;
    }
    if (mHeadPhoneList) mHeadPhoneList->SetNum(0);
    if (Object* row = child("UIStarList"))
        if (UIStarList* stars = row->getComponent<UIStarList>())
            stars->SetNum(song.CrownNum(), song.StarNum(), song.CupNum(), song.CDNum());
}

// InitializeCard has already hidden both enter buttons, so a type 5 song shows only the try button
// during the season; outside it the same song opens with the "chris" background and the normal
// button. Types not listed get no enter button.
void UISongItem::applyLockView(const SongData& song) {
    auto open = [this](const char* kind) {
        SetBackground(kind);
        setChildActive("BtnEnter", true);
        PassInfoView(true);
    };
    switch (static_cast<int>(song.LockType())) {
        case 0:
            open("normal");
            setChildActive("UnlockState", false);
            break;
        case 1:
        case 3:
            open("normal");
            break;
        case 2:
            open("pop");
            break;
        case 5:
            if (GlobalFunc::DuringChristmas()) {
                setChildActive("BtnEnter", false);
                setChildActive("BtnTryEnter", true);
            } else {
                open("chris");
            }
            break;
        case 6:
            open("normal");
            setChildActive("UnlockState", false);
            break;
        default:
            setChildActive("BtnEnter", false);
            break;
    }
}

// ---- view operations ----

void UISongItem::SetBackground(const std::string& kind) {
    const SongData* song = Song();
    // The level wins over the kind asked for: a level 11 song of lock type 2 asks for "pop" and
    // still gets "shuimo".
    const std::string shown = song && song->Level == kShuimoLevel ? "shuimo" : kind;
    Object* back = child("cardBackGround");
    if (!back) return;
    if (Image* image = back->getComponent<Image>()) {
        if (shown == "normal") {
            setSprite(image, kNormalBack);
            image->color = kNormalTint;
        } else if (shown == "pop" || shown == "shuimo") {
            setSprite(image, shown == "pop" ? kPopBack : kShuimoBack);
            // Undoes the dark tint a reused card may carry from the normal background, which would
            // otherwise darken this artwork.
            image->color = Color::white();
        }
    }
    for (Object* c : back->children()) {
        bool known = false;
        for (const char* k : kBackgroundKinds) known = known || c->name() == k;
        if (known) c->setActive(c->name() == shown);
    }
}

void UISongItem::PassInfoView(bool on) {
    setChildActive("PassInfo", on);
    setChildActive("LockIcon", !on);
}

void UISongItem::DisplayBtnTryPlay(bool show) {
    setChildActive("BtnTryPlay", show);
    setChildActive("BtnTryPause", !show);
}

void UISongItem::SetMusicNote(bool on) {
    setChildActive("musicNote", on);
}

void UISongItem::SetMVIcon(bool on) {
    setChildActive("MV", on);
}

void UISongItem::DisplayFevorite() {
    const SongData* song = Song();
    Image* heart = imageOf(child("BtnFevorite"));
    if (!song || !heart) return;
    setSprite(heart, song->Fevorite() > 0 ? kFavouriteOn : kFavouriteOff);
}

// ---- taps ----

void UISongItem::onClickBlock() {
    const SongData* song = Song();
    if (!song) return;
    // Type 3 gets an enter button in applyLockView but is absent here, so a tap on its body does
    // nothing.
    switch (static_cast<int>(song->LockType())) {
        case 0:
        case 1:
        case 2:
        case 5:
        case 6:
            OnClickEnter();
            break;
        default:
            break;  // such a card enters only through its enter button
    }
}

// The old state is read once, because the flag has already flipped when the analytics event is
// chosen. The collect time is written only when adding, and the heart is redrawn after the flag
// because DisplayFevorite reads it back.
void UISongItem::OnClickFevorite() {
    const SongData* song = Song();
    if (!song) return;
    const bool wasFavourite = song->Fevorite() > 0;
    if (!wasFavourite) song->SetCollectTime(GameContext::current().clock().now());
    song->SetFevorite(wasFavourite ? 0 : 1);
    DisplayFevorite();
    GlobalFunc::SendMessage(this, kNoFilter, EMessageType::FavoriteDisplay, song->Name);
    AnalyticHelper::SongEvent(
        wasFavourite ? Event_Type::btn_main_cancelfavorite : Event_Type::btn_main_addtofavorite,
        song->SongId);
}

// Nothing here enters the level: that is left to OnAdRewarded, and the failure callback only shows
// a hint. The events therefore record the tap, not a watched ad.
void UISongItem::OnClickTryEnter() {
    GlobalFunc::PlaySound("tabClick");
    const SongData* song = Song();
    if (!song) {
        GameLog::Error("Select SongData Is Null");
        return;
    }
    GlobalFunc::adRewardType() = 0;
    GlobalFunc::ShowRewardAd(
        AdType::TryPlayGame,
        [](const std::string&) { HintBoxWnd::Show(UILocalization::Name("net_connection_failed")); },
        AdRewardSource(CallbackOwner(*this), *this), true);
    AnalyticHelper::SongEvent(Event_Type::btn_main_adtry, song->SongId);
    AnalyticHelper::FireEvent(Event_Type::AD, {{"type", "btn_main_adtry"}});
    AnalyticHelper::FireEvent(Event_Type::ADV_btn, {{"type", "btn_main_adtry"}});
}

// The mask is lifted before the early return, so the screen takes taps again even when entry is
// refused, and before OnClickEnter, which masks input itself. Lock type and season are checked
// again because the ad takes time.
void UISongItem::OnAdRewarded() {
    GlobalFunc::ChrisBowlView(true);
    card::setTouchMask(false);
    const SongData* song = Song();
    if (!song || song->LockType() != LOCKTYPE::Activity || !GlobalFunc::DuringChristmas()) return;
    // Copied first so that the event does not read the card's song after OnClickEnter.
    const int id = song->SongId;
    OnClickEnter();
    AnalyticHelper::FireEvent("xmas_click_try_" + std::to_string(id));
}

// The message carries a name and not an id, so cards whose songs share a name are all redrawn.
// Going through SetData also drops any bits from AddStyle.
void UISongItem::OnSongUnlocked(const Message& message) {
    const std::string* name = message.get<std::string>();
    const SongData* song = Song();
    if (name && song && song->Name == *name) SetData(*song);
}

// Also run by the language listener, so it works from the stored song alone; other lock types
// leave the texts untouched.
void UISongItem::ReSetText() {
    const SongData* song = Song();
    if (!song) return;
    try {
        if (song->LockType() == LOCKTYPE::OPEN) {
            dialog::setText(dialog::textOf(child("UnlockStateText")),
                            UILocalization::Name("unlock_with", song->GetUnlockNum(0)));
        } else if (song->LockType() == LOCKTYPE::Crowns) {
            // One translated sentence is split over three texts at its placeholders. With the
            // numbers 3 and 2, "Get {0} crowns in {1} songs" gives "Get 3", " crowns in 2" and "
            // songs". {0} has to come before {1}: otherwise the head has no {0} and the second
            // text stays empty.
            std::string text = UILocalization::Name("unlock_with_crowns");
            // The searches below and fmt need ASCII digits inside the braces, so Arabic-Indic ones
            // are replaced first.
            if (DataManager::Language() == "Arabic") {
                text = replaceAll(text, "{٠}", "{0}");
                text = replaceAll(text, "{١}", "{1}");
            }
            const auto second = text.find("{1}");
            const std::string tail = second == std::string::npos ? "" : text.substr(second + 3);
            const std::string head = text.substr(0, second);
            const auto first = head.find("{0}");
            const std::string part1 = first == std::string::npos ? head : head.substr(0, first + 3);
            // The second placeholder is written as {0} because part2 is formatted alone with one
            // argument; {1} would be out of range and throw.
            std::string part2 = first == std::string::npos ? "" : head.substr(first + 3) + "{0}";
            dialog::setText(dialog::textOf(child("UnlockStateText3")), tail);
            dialog::setText(dialog::textOf(child("UnlockStateText1")),
                            fmt::format(fmt::runtime(part1), song->GetUnlockNum(0)));
            dialog::setText(dialog::textOf(child("UnlockStateText2")),
                            fmt::format(fmt::runtime(part2), song->GetUnlockNum(1)));
        }
    } catch (const std::exception& e) {
        // A translation with malformed placeholders makes fmt throw; texts not yet set then keep
        // their old content.
        GameLog::Error(e.what());
    }
}

}  // namespace qv::game
