/*
 * Drives the results screen after a run, from booking the outcome to revealing it and acting on
 * the buttons. OnOpen binds the template's controls and then calls Initialize, which copies the
 * run's figures, books them and fills the card before it starts the reveal coroutine. Because the
 * booking comes first, cutting the reveal short costs only animation. run_ and booking_ carry the
 * outcome on to the texts, analytics, button handlers and currency bar. The reveal's end and
 * StopAllAnimation both lead to a bar refresh and the follow-up reward windows, guarded by
 * isTryReward_ and isAnimationOver_.
 */
#include "meta/settlement/settlement_wnd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/messages.h"
#include "core/scene_loading.h"
#include "core/sharing.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/font_manager.h"
#include "data/localization_text.h"
#include "data/main_script_values.h"
#include "data/shared_values.h"
#include "data/song_data.h"
#include "data/song_rules.h"
#include "data/ui_localization.h"
#include "level/hud/level_payloads.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "meta/currency/resource_track_mover_manager.h"
#include "meta/currency/ui_resource_bar.h"
#include "meta/settlement/hard_mode_tip.h"
#include "meta/settlement/new_user_reward_wnd.h"
#include "meta/settlement/settle_bottom_ui_panel.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/base/preferences.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/scene/world.h"
#include "resources/const.h"
#include "resources/sprite_manager.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"
#include "services/device/android_tool.h"
#include "services/open_ad_manager.h"
#include "services/promo/ad_banner.h"
#include "services/remote_data.h"
#include "services/remote_settings.h"
#include "services/reward_ads.h"
#include "services/season_period.h"
#include "songimport/video_player_wnd.h"
#include "songlist/prelevel/library_over_level.h"
#include "songlist/resultlist/result_music_list_wnd.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/sound.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

// Preference key of the running count of openings, raised in sendOpeningEvents and kept across
// restarts.
constexpr const char* kShowCountKey = "ShowSettleCount";
// Animator state names. PlayStarAnimation uses kStarState for the star row and kCrownState for the
// crown row, whatever item that row shows, and compares against the same name to tell whether a
// mark is already lit.
constexpr const char* kStarState = "Star";
constexpr const char* kCrownState = "SettlementCrown";
constexpr const char* kRecordState = "SettlementNewRecordAnimator";
constexpr const char* kDeadState = "SettlementDeadAnimation";
constexpr const char* kTabClick = "tabClick";
// Anchored position given to the new-best text in the endless look, where the accuracy line is
// hidden.
constexpr glm::vec2 kEndlessBestAt{0, -170};
// The endless title: white on a deep magenta pill (about 7:1), where a pale
// pink on bright magenta could hardly be read.
const Color kEndlessText(1, 1, 1, 1);
const Color kEndlessBadge(150 / 255.0f, 24 / 255.0f, 170 / 255.0f, 1);

// Controls are mostly kept as ids and looked up at each use. Callers must allow for a null result.
Object* objectOf(ObjectId id) {
    return GameContext::current().world().get(id);
}
// A null object becomes a default id, so the result of a Control lookup can be stored without a
// check.
ObjectId idOf(Object* o) {
    return o ? o->id() : ObjectId{};
}
void setShown(ObjectId id, bool on) {
    if (Object* o = objectOf(id)) o->setActive(on);
}
// Truncates instead of rounding, so a share of 0.999 shows as 99 and 100 appears only when the
// share is full.
int percentOf(float share) {
    return static_cast<int>(std::trunc(share * 100));
}

// The frame and mark sprites of a rank slot.
struct SlotLook {
    const char* frame;
    const char* mark;
};
// Star is answered after the switch, which also gives a value outside the enum the star sprites.
SlotLook slotLookOf(RankKind kind) {
    switch (kind) {
        case RankKind::HeadPhone:
            return {"hud/progress_headphone_dim", "hud/progress_headphone"};
        case RankKind::CD:
            return {"hud/progress_cd_dim", "hud/progress_cd"};
        case RankKind::Cup:
            return {"hud/progress_cup_dim", "hud/progress_cup"};
        case RankKind::Crown:
            return {"hud/progress_crown_dim", "hud/progress_crown"};
        case RankKind::Star:
            break;
    }
    return {"hud/progress_star_dim", "hud/progress_star"};
}

// The frame image sits on the slot itself and the mark image on its first child. Each is changed
// on its own, so a slot lacking one part still gets the other.
void setSlotLook(Object* slot, const SlotLook& look) {
    if (!slot) return;
    if (Image* frame = slot->getComponent<Image>())
        frame->sprite = SpriteManager::GetSprite(look.frame);
    // Calling front() on an empty child list would be undefined behaviour, so this test has to
    // come before it.
    if (slot->children().empty()) return;
    if (Image* mark = slot->children().front()->getComponent<Image>())
        mark->sprite = SpriteManager::GetSprite(look.mark);
}

// The template owes three slots, each a frame image with a mark image as its
// first child; whatever is missing is named in the log.
void reportMissingSlotParts(const std::vector<ObjectId>& slots) {
    for (std::size_t i = 0; i < 3; ++i) {
        // An index past the end counts as a missing slot: with two bound slots, i = 2 is logged as
        // null instead of being read out of bounds.
        Object* slot = i < slots.size() ? objectOf(slots[i]) : nullptr;
        if (!slot) {
            GameLog::Error("mCrowns[{0}] == null", i);
            continue;
        }
        // A slot without children is logged with its name and left here, because the image checks
        // below read the first child.
        if (slot->children().empty()) {
            GameLog::Error("starObj.transform.GetChild(0) == null");
            GameLog::Error("startobj.name>>{0}", slot->name());
            continue;
        }
        if (!slot->getComponent<Image>()) GameLog::Error("starObj.GetComponent<Image>() == null");
        if (!slot->children().front()->getComponent<Image>())
            GameLog::Error("starObj.transform.GetChild(0).GetComponent<Image>() == null");
    }
}

// Null covers a missing slot, a slot without a mark and a mark without an Animator;
// PlayStarAnimation passes over all three alike.
Animator* markAnimator(ObjectId slotId) {
    Object* slot = objectOf(slotId);
    if (!slot || slot->children().empty()) return nullptr;
    return slot->children().front()->getComponent<Animator>();
}

AnalyticParams figures(const RunFigures& run) {
    return {{"percentage", percentOf(run.progress)}, {"perfect", percentOf(run.accuracy)}};
}

}  // namespace

// ---- opening ----

void SettlementWnd::takeCrossPromotion() {
    // The results screen has no banner view; it only takes a banner off the
    // queue, so the library gets a fresh one, and reports it.
    AdBanner* banner = AdBanner::Instance();
    if (!banner || !banner->IsAvailable()) return;
    // Tested before PopBanner, since popping takes the banner off the queue; with the switch off
    // the queue stays as it was.
    if (RemoteData::GetInt(RemoteData::Key::switcher_settlement) != 1) return;
    if (std::optional<AdBannerCache> taken = banner->PopBanner())
        AnalyticHelper::FireEvent("show_settlement_pelkad", {{"app_name", taken->app_name}});
}

bool SettlementWnd::OnOpen() {
    MainScriptValues::setResultshow(true);
    MainScriptValues::setNewUser(false);
    GlobalFunc::isfromSettleWnd() = true;
    DataManager::SetSettlementTimes(DataManager::SettlementTimes() + 1);
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::Background;
    // bind has to run before Initialize, which reads mSongData and writes through the controls
    // found here.
    bind();
    takeCrossPromotion();
    Initialize();
    // The three counters go up once per opening, also when Initialize returned early for want of a
    // song or account.
    ++DataManager::PlayCount();
    ++DataManager::TotalPlayCount();
    ++DataManager::PlayCountForAd();
    if (VideoPlayerWnd::Exist()) VideoPlayerWnd::Instance()->Close();
    // A negative id marks the player's own and imported songs. Type then picks which free-use flag
    // is written, and Type 1 is reported as well.
    if (mSongData && mSongData->SongId < 0) {
        if (mSongData->Type == 0) DataManager::SetHasFreeTryDIY(1);
        if (mSongData->Type == 1) {
            DataManager::SetGetFreeYouTubeSearch(false);
            AnalyticHelper::FireEvent(Event_Type::youtube_diy_result);
        }
    }
    sendOpeningEvents();
    AdsManager::ShowBanner();
    // Remembers that this window asked for the banner, so OnClose gives it back once.
    holdsBanner_ = true;
    // The songs to play next, below the card; the instance is this
    // screen's own, made with its template.
    if (ResultMusicListWnd* list = ResultMusicListWnd::Instance()) list->Show();
    return WindowBase::OnOpen();
}

void SettlementWnd::bind() {
    mSongData = DataManager::PlaySong();
    mMusicName = dialog::textOf(Control("MusicName"));
    Object* fav = Control("IconFevorite");
    mFevorite = fav ? fav->getComponent<Image>() : nullptr;
    mNewBestText = idOf(Control("NewBestText"));
    mTextScore = dialog::textOf(Control("TextScore"));
    mAddGemNum = dialog::textOf(Control("AddGemNum"));
    Object* progress = Control("Progress");
    mProgress = progress ? progress->getComponent<Slider>() : nullptr;
    mProgressText = dialog::textOf(Control("ProgressText"));
    mAccurateTitle = dialog::textOf(Control("AccurateTitle"));
    mCheerEffect = idOf(Control("CheerEffect"));
    adRewardBtn = idOf(Control("BtnAdRewards"));
    restartBtn = idOf(Control("BtnRestart"));
    nextLevelBtn = idOf(Control("BtnNextLevel"));
    mBackGround = idOf(Control("BackMask"));
    starList_ = idOf(Control("StarList"));
    crownList_ = idOf(Control("CrownList"));
    bottonUI = idOf(Control("UnclockParent"));
    allSnowFlake = dialog::textOf(Control("AllSnowflakes"));
    // Takes at most three children of each list, in child order, which is also the order in which
    // the marks light up. The ids are appended, so bind is to run once per window.
    for (auto [list, slots] : {std::pair{starList_, &mStars}, std::pair{crownList_, &mCrowns}})
        if (Object* o = objectOf(list))
            for (std::size_t i = 0; i < 3 && i < o->children().size(); ++i)
                slots->push_back(o->children()[i]->id());

    // Each label is looked up inside its own button, because all three buttons use the same child
    // name.
    for (auto [button, key] :
         {std::pair{adRewardBtn, "result_triple"}, std::pair{restartBtn, "result_replay"},
          std::pair{nextLevelBtn, "result_next"}})
        if (Object* b = objectOf(button))
            dialog::setText(dialog::textOf(Control("Label", b)), UILocalization::Name(key));

    dialog::onClick(Control("BtnHomeMenu"), [this](Object*) { OnClickHome(); });
    dialog::onClick(objectOf(adRewardBtn), [this](Object*) { OnClickAdReward(); });
    dialog::onClick(objectOf(restartBtn), [this](Object*) { OnClickContinue(); });
    dialog::onClick(objectOf(nextLevelBtn), [this](Object*) { OnClickNextLevel(); });
    dialog::onClick(Control("BtnFevorite"), [this](Object*) { OnClickFevorite(); });
    dialog::onClick(Control("BtnShare"), [this](Object*) { OnClickShare(); });
    // A tap on the background does nothing but end the reveal. It has no isAnimationOver_ check,
    // so StopAllAnimation must cope with being called again.
    dialog::onClick(objectOf(mBackGround), [this](Object*) { StopAllAnimation(); });
}

void SettlementWnd::sendOpeningEvents() {
    Preferences& prefs = GameContext::current().preferences();
    // The first opening finds no saved value and counts as 1. The new count is saved before the
    // test below, so it advances whether or not it is reported.
    const int shows = prefs.getInt(kShowCountKey, 0) + 1;
    prefs.setInt(kShowCountKey, shows);
    // Only the counts listed in kReportedShows send an event, and the count is part of the event's
    // name.
    if (std::ranges::find(kReportedShows, shows) != std::end(kReportedShows))
        AnalyticHelper::FireEvent("show_settlement_" + std::to_string(shows), {}, true, true);
}

// ---- booking ----

void SettlementWnd::Initialize() {
    // Without a song or an account nothing is booked and no reveal starts; OnOpen still goes on to
    // show the window.
    Account* account = DataManager::mAccount();
    if (!mSongData || !account) {
        GameLog::Error("SettlementWnd: no song or no account to book the run into");
        return;
    }
    const SongData& song = *mSongData;
    dialog::setPlainText(mMusicName.get(), song.Name);
    // Songs listed as having Thai names need a font of their own; family and weight are replaced
    // and the rest of the text style stays.
    if (Text* name = mMusicName.get(); name && GlobalFunc::IsThaiMusicName(song.SongId)) {
        const Font thai = FontManager::GetFont("Thai", 0);
        name->style.family = thai.family;
        name->style.bold = thai.bold;
    }
    refreshFavourite();

    ScoreController& sc = ScoreController::Instance();
    // With the level still loaded the progress is measured again; the
    // level's end statistics have left it otherwise.
    if (GameScene::Instance()) sc.GetGameProgress();
    // The values follow the field order of RunFigures: score, gain, progress, accuracy, rank. The
    // copy is taken after the progress has been measured, and booking, texts and events all work
    // from it.
    run_ = {sc.score, sc.DiamondGainCount, sc.GameProgress, sc.Accuracy, sc.StarCount};
    // Ranks end at 3, so this counts runs that earned all three marks towards the day's total.
    if (run_.rank > 2)
        DataManager::SetDayAchieveThreeStarCount(DataManager::DayAchieveThreeStarCount() + 1);

    Object* ad = objectOf(adRewardBtn);
    Object* gemIcon = ad ? Control("GemIcon", ad) : nullptr;
    diamondX3Txt = gemIcon ? dialog::textOf(Control("NumText", gemIcon)) : nullptr;
    // Hides the offer and the gem row for a run without gems. It has to come before
    // showSnowflakes, which may switch the offer on again.
    if (run_.gain < 1) {
        setShown(adRewardBtn, false);
        setShown(idOf(Control("GemContainer")), false);
    }
    // Order matters here: showSnowflakes settles which rows are visible and which text shows the
    // extra gems, closeUpRewardRows reads that visibility, and the text is written last.
    showSnowflakes();
    closeUpRewardRows();
    // Twice the gain, because the run's own gems are booked below in any case. With 15 gems the
    // offer reads +30, and taking it brings the run to 45.
    dialog::setText(diamondX3Txt.get(), "+" + std::to_string(2 * run_.gain));

    // Has to come before showRankList and the reveal, which take the row, the sprites and the
    // bar's flags from booking_.
    booking_ = BookRank(song, run_.rank, *account);
    showRankList();
    if (booking_.milestone > 0)
        AnalyticHelper::FireEvent("star_" + std::to_string(booking_.milestone), {}, true, true);
    BookGems(*account, run_.gain);
    BookGemRecord(song, run_.gain);
    // Booked before fillTexts, which needs the answer to choose between announcing a new best and
    // showing the stored one.
    const bool newBest = BookBestScore(song, run_.score);
    fillTexts(run_, newBest);

    isTryReward_ = false;
    // Runs with fewer than three marks, so ranks 0 to 2, play this animation.
    if (run_.rank <= 2) PlayCustomAnim(kDeadState);
    TryShowNext();
    // Started once everything is booked, so the bar refresh and the level-up window at its end
    // work with the new totals.
    settlementAnimation = StartCoroutine(PlaySettlementAnimation(run_.rank, newBest));
    // Sent after the booking, so the star, crown and cup totals in the events already include this
    // run.
    sendResultEvents(run_);
}

void SettlementWnd::showRankList() {
    // Exactly one of the two rows is switched on. PlayStarAnimation later reads the star row's
    // active state to choose the slots it lights.
    setShown(starList_, !booking_.crownList);
    setShown(crownList_, booking_.crownList);
    const SlotLook look = slotLookOf(booking_.kind);
    if (booking_.kind == RankKind::HeadPhone) reportMissingSlotParts(mCrowns);
    // All slots of the chosen row get the same look. Cups, CDs and headphones have no row of their
    // own; they reuse one of these two with other sprites.
    for (ObjectId slot : booking_.crownList ? mCrowns : mStars) setSlotLook(objectOf(slot), look);
    if (booking_.endlessLook) setEndlessLook();
    // A catalogue song's bar shows its rank item at once; own and imported
    // songs leave the bar as it is.
    UIRoot* root = UIRoot::Instance();
    UIResourceBar* bar = root ? UIResourceBar::Current() : nullptr;
    if (!bar || mSongData->SongId < 0) return;
    // Cups and crowns have bar models of their own; stars, CDs and headphones share the normal
    // one.
    if (booking_.kind == RankKind::Cup)
        bar->SetEndlessModel();
    else if (booking_.kind == RankKind::Crown)
        bar->SetHardModel();
    else
        bar->SetNormalModel();
}

// The seasonal event pays snowflakes for two marks or more; they bring the
// video offer with them, even for a run without gems.
void SettlementWnd::showSnowflakes() {
    // Two or three marks during the event qualify. Otherwise the method leaves the rows as
    // Initialize set them.
    if (run_.rank <= 1 || !GlobalFunc::DuringChristmas()) return;
    snowflakeNum = mSongData->SnowflakeNum();
    setShown(idOf(Control("SnowflakeContainer")), true);
    dialog::setText(dialog::textOf(Control("AddSnowflakeNum")), "+" + std::to_string(snowflakeNum));
    // Turns the offer back on when Initialize has hidden it for a run without gems.
    setShown(adRewardBtn, true);
    Object* ad = objectOf(adRewardBtn);
    if (!ad) return;
    // With the tripling setting on, the seasonal row inside the button takes the place of the
    // plain gem icon.
    if (RemoteSettings::IsXmasTripleSnowflakesget()) {
        setShown(idOf(Control("Xmas", ad)), true);
        setShown(idOf(Control("GemIcon", ad)), false);
    }
    Object* snow = Control("XmasSnowflake_", ad);
    snowflakeX3Txt = snow ? dialog::textOf(Control("NumText", snow)) : nullptr;
    // As with the gems, this is the extra on top of the run's own snowflakes: 10 earned shows as
    // +20.
    dialog::setText(snowflakeX3Txt.get(), "+" + std::to_string(2 * snowflakeNum));
    Object* gem = Control("XmasGemIcon_", ad);
    // With no gems to offer, the snowflake stands alone in the row and is scaled to suit.
    if (run_.gain < 1) {
        setShown(idOf(gem), false);
        if (snow) snow->transform().setLocalScale(glm::vec3(kSnowflakeSoloScale));
    } else if (gem && RemoteSettings::IsXmasTripleSnowflakesget()) {
        // The tripled gems show in the seasonal row only while that row is up.
        diamondX3Txt = dialog::textOf(Control("NumText", gem));
    }
}

// A run that pays nothing shows neither the gem row nor the video offer: the
// card closes up over their place from its foot, so Replay and Next do not
// stand under an empty band, and what lies under the card follows.
void SettlementWnd::closeUpRewardRows() {
    constexpr float kRows = 232;  // reference pixels: the gem row, the offer and their gaps
    Object* card = Control("Panel");
    Object* gems = Control("GemContainer");
    Object* offer = objectOf(adRewardBtn);
    Object* snow = Control("SnowflakeContainer");
    // The moves below are relative to the current positions, so a second pass would shift
    // everything again; closedUp_ prevents that.
    if (closedUp_ || !card || !gems || !offer) return;
    // One visible row is enough to keep the card at full height.
    if (gems->activeSelf() || offer->activeSelf() || (snow && snow->activeSelf())) return;
    closedUp_ = true;
    const auto move = [](Object& o, float dy) {
        RectTransform& r = RectTransform::of(o);
        r.setAnchoredPosition(r.anchoredPosition() + glm::vec2(0, dy));
    };
    // The card keeps its top: it loses kRows at its foot and its centre
    // rises by half; what hangs from the centre stays put, but the buttons
    // at its foot rise with it.
    RectTransform& box = RectTransform::of(*card);
    // With kRows at 232 the card gets 232 shorter and its centre rises by 116, so the top edge
    // stays where it was and the foot comes up by 232.
    box.setSizeDelta(box.sizeDelta() - glm::vec2(0, kRows));
    move(*card, kRows / 2);
    for (Object* child : card->children()) {
        const RectTransform& r = RectTransform::of(*child);
        // Only children anchored to the card's centre are corrected; the others take their place
        // from the resized box through their own anchors.
        if (r.anchorMin() != glm::vec2(0.5f) || r.anchorMax() != glm::vec2(0.5f)) continue;
        const bool foot = child->id() == restartBtn || child->id() == nextLevelBtn;
        // An ordinary child is carried up 116 with the card and moved down 116, so it stays put on
        // screen. Replay and Next move up another 116, which makes 232 and keeps their distance to
        // the foot.
        move(*child, foot ? kRows / 2 : -kRows / 2);
    }
    // These are moved by the full 232, the distance the card's foot has risen, so the gap below
    // the card stays the same.
    for (ObjectId below : {idOf(Control("BottomRow")), bottonUI}) {
        if (Object* o = objectOf(below)) move(*o, kRows);
    }
}

void SettlementWnd::setEndlessLook() {
    Object* list = objectOf(crownList_);
    // The title and its badge are looked up from the crown row's parent, so without that row or
    // its parent they stay unchanged.
    Object* parent = list ? list->parent() : nullptr;
    if (Text* label = parent ? dialog::textOf(Control("Content", parent)) : nullptr) {
        // The key is changed along with the text, so the localization component and the label
        // refer to the same word.
        if (auto* key = label->object().getComponent<LocalizationText>()) key->ChangeKey("endless");
        label->text = UILocalization::Name("endless");
        label->color = kEndlessText;
    }
    if (Object* badge = parent ? Control("Image", parent) : nullptr)
        if (Image* image = badge->getComponent<Image>()) image->color = kEndlessBadge;
    setShown(idOf(Control("Progress")), false);
    // The accuracy line goes with its pill, which would otherwise stay as an
    // empty bar under the moved new-best text.
    if (Text* t = mAccurateTitle.get()) t->object().setActive(false);
    setShown(idOf(Control("AccuratePill")), false);
    // The text moves into the room left by the hidden accuracy line.
    if (Object* best = objectOf(mNewBestText))
        RectTransform::of(*best).setAnchoredPosition(kEndlessBestAt);
}

void SettlementWnd::fillTexts(const RunFigures& run, bool newBest) {
    // A new best starts at scale zero and depends on the reveal or StopAllAnimation to bring it
    // back to 1. Any other run shows the stored best at once.
    if (Object* best = objectOf(mNewBestText)) {
        if (newBest) {
            best->transform().setLocalScale(glm::vec3(0));  // the reveal pops it in
            dialog::setText(dialog::textOf(best), UILocalization::Name("result_new_best"));
        } else {
            // Read after BookBestScore; a run that did not beat the best has left this value as it
            // was.
            dialog::setText(dialog::textOf(best), UILocalization::Name("Best") + ": " +
                                                      std::to_string(mSongData->ScoreNum()));
        }
    }
    dialog::setText(mTextScore.get(), std::to_string(run.score));
    dialog::setText(mAddGemNum.get(), "+" + std::to_string(run.gain));
    // Sets the bar without firing its change callback, since this is display and not input by the
    // player.
    if (Slider* s = mProgress.get()) s->setValueWithoutNotify(run.progress);
    dialog::setText(mProgressText.get(), std::to_string(percentOf(run.progress)) + "%");
    dialog::setText(mAccurateTitle.get(), UILocalization::Name("accurate") + ": <color=#ffffff>" +
                                              std::to_string(percentOf(run.accuracy)) +
                                              "%</color>");
}

void SettlementWnd::TryShowNext() {
    // Next is offered for a catalogue song finished with all three marks; any other run keeps
    // Replay.
    if (!mSongData || mSongData->SongId < 0 || run_.rank != 3) return;
    nextSong_ = GlobalFunc::GetNextUnlockMusic(*mSongData);
    // When there is no further song to unlock, Replay stays, and the empty nextSong_ also makes
    // OnClickNextLevel do nothing.
    if (!nextSong_) return;
    setShown(nextLevelBtn, true);
    setShown(restartBtn, false);
}

// Shows the saved favourite flag, where a value above zero means marked. Called on opening and
// again after each toggle.
void SettlementWnd::refreshFavourite() {
    if (Image* image = mFevorite.get())
        image->sprite = SpriteManager::GetSprite(
            mSongData && mSongData->Fevorite() > 0 ? "ui/bg_song_collect1" : "ui/bg_song_collect");
}

void SettlementWnd::sendResultEvents(const RunFigures& run) {
    // The song and the account are dereferenced unchecked here and below, relying on the test at
    // the top of Initialize.
    const SongData& song = *mSongData;
    const int id = song.SongId;
    const AnalyticParams base = figures(run);
    // Joins song and rank into one value: song 12 with rank 3 gives "12_3".
    const std::string idRank = std::to_string(id) + "_" + std::to_string(run.rank);
    Account& account = *DataManager::mAccount();
    if (song.Level == -1)
        AnalyticHelper::FireEvent("xmas_show_settlement_" + std::to_string(id), base);
    AnalyticHelper::SongEvent(Event_Type::show_result, id, base);
    if (song.Type == 1) AnalyticHelper::SongEvent(Event_Type::show_Youtube_result, id, base);
    // Works on a copy, so the stars stay out of the hard and endless events, which start again
    // from base.
    AnalyticParams withStars = base;
    withStars.set("stars", account.TotalStar());
    withStars.set("sid_song", idRank);
    AnalyticHelper::SongEvent(Event_Type::show_settlementwnd_new, id, withStars);
    if (IsFirstShow() == 1)
        AnalyticHelper::SongEvent(Event_Type::show_settlementwnd_first_new, id, withStars);
    if (id < 0) AnalyticHelper::FireEvent(Event_Type::show_diyresult);
    if (song.ModeType() == 1) {
        AnalyticParams p = base;
        p.set("crowns", account.TotalCrown());
        p.set("sid_crowns", idRank);
        AnalyticHelper::SongEvent(Event_Type::show_settlement_hard, id, p);
    } else if (song.ModeType() == 2) {
        AnalyticParams p = base;
        p.set("cups", account.TotalCup());
        p.set("sid_cups", idRank);
        AnalyticHelper::SongEvent(Event_Type::show_settlement_endless, id, p);
    }
    // The thresholds differ: the finish event needs all three marks, while two are enough for the
    // level to count as finished. Rank 2 therefore sends FinishLevel without the finish event, and
    // ranks 0 and 1 count as failed.
    if (run.rank > 2) AnalyticHelper::SongEvent(Event_Type::finish, id);
    if (run.rank > 1)
        AnalyticHelper::FinishLevel(std::to_string(id));
    else
        AnalyticHelper::FailLevel(std::to_string(id));
    AnalyticHelper::SetUserLevel(account.TotalStar());
    if (DataManager::IsFirstSong()) {
        AnalyticHelper::FireEvent(Event_Type::show_firstsong_result);
        AnalyticHelper::FireEvent(Event_Type::miss_firstsong,
                                  {{"num", DataManager::FiristSongMissNum()}});
    }
    // Reports a song played to its end once: the song's flag must still be 0 and is set right
    // after the event.
    if (run.progress >= 1 && song.hasAnlaPass() == 0 && AnalyticHelper::mUseType() == 1) {
        AnalyticHelper::FireEvent(Event_Type::show_settlementwnd_end, {{"sid", id}});
        song.SethasAnlaPass(1);
    }
}

// ---- the reveal ----

Routine SettlementWnd::PlaySettlementAnimation(int rank, bool isHighestScore) {
    // After the fixed delay the reveal waits frame by frame until no ad is playing, so it does not
    // run behind one.
    co_await waitSeconds(kRevealDelay);
    co_await nextFrame();
    while (AdsManager::mAdPlayState() != AdPlayState::NONE) co_await nextFrame();
    // Waits for the last mark, so the new best and the closing sound do not overlap the marks.
    co_await PlayStarAnimation(rank);
    if (isHighestScore) {
        GlobalFunc::PlaySound(std::string(Const::Sound_HighestScore));
        if (Object* best = objectOf(mNewBestText)) {
            // Without an Animator the text is scaled up directly; otherwise it would remain at the
            // zero scale set in fillTexts.
            if (Animator* a = best->getComponent<Animator>())
                a->play(kRecordState);
            else
                best->transform().setLocalScale(glm::vec3(1));
        }
    }
    // Three marks get the cheer and the success sound, none gets the failure sound, and ranks 1
    // and 2 go on in silence.
    if (rank == 3) {
        if (Object* cheer = objectOf(mCheerEffect)) {
            cheer->setActive(true);
            if (auto* fx = cheer->getComponent<ParticleSystem>()) fx->play();
        }
        GlobalFunc::PlaySound(std::string(Const::Sound_SettlementWhenSuccess));
    } else if (rank == 0) {
        GlobalFunc::PlaySound(std::string(Const::Sound_SettlementWhenFailed));
    }
    co_await waitSeconds(kRevealTail);
    // The last step hands over revealEndAction, which starts the follow-up and refreshes the bar
    // once the flyers are done.
    PlayFlyingEffect(ScoreController::Instance().DiamondGainCount, snowflakeNum,
                     iconPosition("GemContainer", "DiamondIcon"),
                     iconPosition("SnowflakeContainer", "SnowflakeIcon"), revealEndAction());
}

Routine SettlementWnd::PlayStarAnimation(int rank) {
    const bool stars = objectOf(starList_) && objectOf(starList_)->activeSelf();
    const std::vector<ObjectId>& slots = stars ? mStars : mCrowns;
    const char* state = stars ? kStarState : kCrownState;
    // The smaller of rank and slot count keeps the index in range: rank 3 with two bound slots
    // lights two marks.
    for (int i = 0; i < std::min<int>(rank, static_cast<int>(slots.size())); ++i) {
        Animator* animator = markAnimator(slots[static_cast<std::size_t>(i)]);
        // A mark already in its lit state is skipped without sound or pause. After a skip with one
        // mark lit, the new routine therefore goes straight on with the second.
        if (!animator || animator->currentState(0).is(state)) continue;
        animator->play(state);
        GlobalFunc::PlaySound(std::string(Const::Sound_StarActive));
        co_await waitSeconds(kMarkGap);
    }
}

// Gives the world position the flyers start from, or the origin when the container or its icon is
// missing.
glm::vec3 SettlementWnd::iconPosition(std::string_view container, std::string_view icon) const {
    Object* box = Control(container);
    Object* o = box ? Control(icon, box) : nullptr;
    return o ? o->transform().position() : glm::vec3(0);
}

// Chains the bursts: gems first, then snowflakes as the gems' end callback, then endAction. An
// amount of zero drops its burst but not the chain, so with both at zero endAction runs within
// this call. The number of flyers per burst is fixed and does not follow the amount.
void SettlementWnd::PlayFlyingEffect(int gems, int snowflakes, glm::vec3 gemStart,
                                     glm::vec3 snowStart, std::function<void()> endAction) {
    using Flyers = ResourceTrackMoverManager;
    // Captures by value, because it may run as a callback long after this method has returned.
    auto snowBurst = [snowflakes, snowStart, endAction] {
        if (snowflakes > 0)
            Flyers::Instance().CreateDiamondOrReviveCoinTrackMover(
                Flyers::kSnowflake, kFlyersPerBurst, snowStart, endAction, kFlyerStartAngle);
        else if (endAction)
            endAction();
    };
    if (gems > 0)
        Flyers::Instance().CreateDiamondOrReviveCoinTrackMover(Flyers::kGem, kFlyersPerBurst,
                                                               gemStart, snowBurst, kGemStartAngle,
                                                               {kGemTurnRate, kGemSpeed});
    else
        snowBurst();
}

std::function<void()> SettlementWnd::revealEndAction() {
    std::weak_ptr<IWindow> weak = shared_from_this();
    // Worked out now and captured, since the callback may run when the window and its booking_ no
    // longer exist.
    const int mask = booking_.resourceBarModel | kBarGemsAndCoins;
    return [weak, mask] {
        // Flyers outlive the window; once it has closed only the bar is left
        // to bring up to date.
        auto self = std::static_pointer_cast<SettlementWnd>(weak.lock());
        // Both tests are needed: the window may still be referenced somewhere after its object has
        // gone.
        if (self && self->WndObject()) {
            self->startFollowUp();
            self->refreshBar();
        } else if (UIRoot* root = UIRoot::Instance()) {
            root->UpdateResource(mask);
        }
    };
}

void SettlementWnd::refreshBar() const {
    // Joins the flag of the booked rank item with those of gems and coins, so one call updates
    // everything a run can change on the bar.
    if (UIRoot* root = UIRoot::Instance())
        root->UpdateResource(booking_.resourceBarModel | kBarGemsAndCoins);
}

void SettlementWnd::startFollowUp() {
    // Both the reveal's end and a skip come through here; the flag, raised by the routine itself,
    // keeps the follow-up from being started again.
    if (isTryReward_) return;
    followUp_ = StartCoroutine(TryGetWelldoneOrNewbiesReward());
}

Routine SettlementWnd::TryGetWelldoneOrNewbiesReward() {
    isTryReward_ = true;
    DataManager::SetSettlementOccurCount(DataManager::SettlementOccurCount() + 1);
    // Looks the account up when called, because it may run only when the gift window closes.
    auto levelUp = [] {
        if (Account* account = DataManager::mAccount())
            GlobalFunc::ShowLevelUp(account->TotalStar());
    };
    // The newcomer's gift takes precedence, and the level-up window then waits for it to close.
    // Without the gift, level-up opens directly if its own flag is still 0.
    if (DataManager::ShowNewUserReward() == 0) {
        auto gift = NewUserRewardWnd::Instance();
        gift->ShowWnd();
        gift->SetCloseEvent(levelUp);
    } else if (DataManager::ShowLevelUp() == 0) {
        levelUp();
    }
    // From here on skipReveal reports nothing left to skip, so Home and the favourite button act
    // on the first press.
    isAnimationOver_ = true;
    co_await nextFrame();
}

void SettlementWnd::StopAllAnimation() {
    // Takes the screen to the state the reveal would have reached. Both routines are stopped
    // before the marks are started afresh, so two never light the same slots at once.
    settlementAnimation.stop();
    marksRoutine_.stop();
    marksRoutine_ = StartCoroutine(PlayStarAnimation(ScoreController::Instance().StarCount));
    setShown(mCheerEffect, false);
    // The skipped reveal may not have reached the new-best text yet, which would leave it at scale
    // zero.
    if (Object* best = objectOf(mNewBestText)) best->transform().setLocalScale(glm::vec3(1));
    // Flyers still under way are dropped, and the bar then takes the booked totals directly.
    ResourceTrackMoverManager::Instance().ClearAllTrackMover();
    refreshBar();
    isAnimationOver_ = true;
    startFollowUp();
}

Object* SettlementWnd::GetSnowRootTF() const {
    // The icon is searched for under the parent of the snowflake total; the result is null when
    // the text, its parent or the icon is missing.
    Text* total = allSnowFlake.get();
    Object* parent = total ? total->object().parent() : nullptr;
    return parent ? Control("icon", parent) : nullptr;
}

SettleBottomUIPanel* SettlementWnd::bottomPanel() const {
    Object* o = objectOf(bottonUI);
    return o ? o->getComponent<SettleBottomUIPanel>() : nullptr;
}

// Returns true when this call cut a running reveal short. Home and the favourite button then use
// up the press on the skip, while the replay, next and video handlers ignore the result and carry
// on.
bool SettlementWnd::skipReveal() {
    if (isAnimationOver_) return false;
    StopAllAnimation();
    return true;
}

// ---- buttons ----

void SettlementWnd::OnClickContinue() {
    skipReveal();
    DataManager::IsFirstSong() = false;
    GlobalFunc::PlaySound(kTabClick);
    // The flag in ReplayMode sets this plain replay apart from the one in OnClickHardMode, which
    // passes true.
    GlobalFunc::SendMessage(this, kFilterLevel, EMessageType::LevelRePlay, ReplayMode{false});
    const int id = mSongData ? mSongData->SongId : 0;
    AnalyticHelper::SongEvent(Event_Type::btn_result_replay, id,
                              {{"percentage", percentOf(run_.progress)}});
    AnalyticHelper::SongEvent(Event_Type::PLAY, id, {{"type", std::string("btn_result_replay")}});
    if (mSongData && mSongData->Type == 1) AnalyticHelper::SongEvent(Event_Type::youtube_play, id);
    Close();
}

void SettlementWnd::OnClickHardMode() {
    skipReveal();
    DataManager::IsFirstSong() = false;
    GlobalFunc::PlaySound(kTabClick);
    GlobalFunc::SendMessage(this, kFilterLevel, EMessageType::LevelRePlay, ReplayMode{true});
    Close();
    AnalyticHelper::FireEvent("btn_settlement_unlock_play");
}

void SettlementWnd::OnClickNextLevel() {
    // The reveal is ended even when there is no next song and the handler stops at the following
    // line.
    skipReveal();
    if (!nextSong_) return;
    DataManager::IsFirstSong() = false;
    GlobalFunc::PlaySound(kTabClick);
    // The play song becomes a fresh copy, set before the Game scene is requested; nextSong_ itself
    // stays as it is for the events below.
    DataManager::PlaySong() = std::make_shared<SongData>(*nextSong_);
    const int id = nextSong_->SongId;
    AnalyticHelper::SongEvent(Event_Type::btn_result_next, id);
    AnalyticHelper::SongEvent(Event_Type::PLAY, id, {{"type", std::string("btn_result_next")}});
    if (nextSong_->Type == 1) AnalyticHelper::SongEvent(Event_Type::youtube_play, id);
    FadeClose(false, [] { GlobalFunc::LoadScene("Game"); });
}

void SettlementWnd::OnClickHome() {
    // The first press during the reveal only ends it; a second one is needed to leave.
    if (skipReveal()) return;
    GlobalFunc::PlaySound(kTabClick);
    AnalyticHelper::FireEvent(Event_Type::btn_result_back);
    GlobalFunc::TryPopHardModeTip(mSongData ? mSongData->SongId : 0, false);
    // 1 means the offer is still due; it is set to 0 once made.
    if (DataManager::CreatShortScr() == 1) {
        // Once per install: the game's entry among the desktop's applications,
        // if the player wants it.
        OpenAdManager::pauseOnOther() = true;
        AndroidTool::OfferShortCut();
        DataManager::SetCreatShortScr(0);
    }
}

void SettlementWnd::XFadeClose() {
    FadeClose(true, [] { OpenLibraryOverLevel(); });
}

void SettlementWnd::OnClickFevorite() {
    if (skipReveal() || !mSongData) return;
    // Toggles the flag: zero or less becomes 1, anything above becomes 0. The icon does not follow
    // by itself, hence the refresh.
    mSongData->SetFevorite(mSongData->Fevorite() <= 0 ? 1 : 0);
    refreshFavourite();
    AnalyticHelper::SongEvent(Event_Type::btn_result_favorite, mSongData->SongId,
                              {{"percentage", percentOf(run_.progress)}});
}

void SettlementWnd::OnClickShare() {
    // Unlike the other buttons, sharing leaves a running reveal alone.
    GlobalFunc::DoShareAppStore(UILocalization::Name("share"));
    AnalyticHelper::FireEvent(Event_Type::btn_result_share);
}

void SettlementWnd::OnClickAdReward() {
    // Nothing is paid here. This ends the reveal and asks for the video; the extra gems are booked
    // in OnAdRewarded.
    skipReveal();
    GlobalFunc::ShowRewardAd(
        AdType::DoubleReward,
        [](const std::string&) { HintBoxWnd::Show(UILocalization::Name("net_connection_failed")); },
        AdRewardSource(lifetime(), *this), true);
    if (snowflakeNum > 0) AnalyticHelper::FireEvent(Event_Type::xmas_click__snowflakes_double);
}

void SettlementWnd::OnAdRewarded() {
    // Looked up again, because the reward arrives some time after the press.
    Account* account = DataManager::mAccount();
    if (!account || !mSongData) return;
    const int gain = ScoreController::Instance().DiamondGainCount;
    // Adds the two further shares to the one booked on opening: a gain of 15 adds 30, for 45 in
    // all.
    BookGems(*account, 2 * gain);
    // The same rule as the booking: the video neither lowers the record nor
    // lifts it past what the song can pay.
    BookGemRecord(*mSongData, gain);
    // Sets the amount for the flying effect: 10 snowflakes give 20 with the tripling setting on.
    // With it off the amount is 0 and that burst is skipped.
    const int snow = RemoteSettings::IsXmasTripleSnowflakesget() ? 2 * snowflakeNum : 0;
    Object* ad = objectOf(adRewardBtn);
    const glm::vec3 from = ad ? ad->transform().position() : glm::vec3(0);
    std::weak_ptr<IWindow> weak = shared_from_this();
    const int mask = booking_.resourceBarModel | kBarGemsAndCoins;
    // The bar is updated whether or not the window is still there; hiding the offer needs the live
    // window. Both wait until the flyers are done.
    PlayFlyingEffect(gain, snow, from, from, [weak, mask] {
        auto self = std::static_pointer_cast<SettlementWnd>(weak.lock());
        if (self && self->WndObject()) setShown(self->adRewardBtn, false);
        if (UIRoot* root = UIRoot::Instance()) root->UpdateResource(mask);
    });
    const int id = mSongData->SongId;
    AnalyticParams p = figures(run_);
    // Reports the run's own gain, not the doubled amount that was just added.
    p.set("diamond", gain);
    AnalyticHelper::SongEvent(Event_Type::btn_result_triple, id, p);
    AnalyticHelper::FireEvent(Event_Type::AD, {{"type", std::string("btn_result_triple")}});
    AnalyticHelper::FireEvent(Event_Type::ADV_btn, {{"type", std::string("btn_result_triple")}});
}

bool SettlementWnd::OnClose() {
    MainScriptValues::setResultshow(false);
    // Closed before the reveal got there: the bar still takes the booked totals.
    if (!isAnimationOver_) refreshBar();
    // Stops the reveal and the marks, so neither routine goes on working on a closed window.
    settlementAnimation.stop();
    marksRoutine_.stop();
    // Matches the ShowBanner call in OnOpen. Clearing the flag keeps a repeated close from
    // releasing the banner twice.
    if (holdsBanner_) AdsManager::CloseBanner();
    holdsBanner_ = false;
    return WindowBase::OnClose();
}

}  // namespace qv::game
