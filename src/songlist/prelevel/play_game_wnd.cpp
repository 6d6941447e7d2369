/*
 * Runs the window shown before a level starts, where the player picks a difficulty, earns extra
 * lives, browses weapons and presses Play. OnOpen calls Initialize, which binds the template's
 * controls and then applies the song's stored progress and mode to them. A chosen mode is written
 * to the song and passed to the level at once, so Play has only to report, settle the weapon and
 * send the start. Small flags record whether the banner, the language listener and the covered
 * carousel are held, so that activation, covering, Play, Back and closing can each clean up
 * without repeating one another.
 */
#include "songlist/prelevel/play_game_wnd.h"

#include <algorithm>
#include <string>

#include "core/messages.h"
#include "core/provided.h"
#include "core/render_quality.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/main_script_values.h"
#include "data/shared_values.h"
#include "data/song_data.h"
#include "data/ui_localization.h"
#include "data/weapon_data.h"
#include "level/character/player.h"
#include "level/character/unit_info.h"
#include "level/hud/in_game_wnd.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/run/pre_level_opener.h"
#include "platform/anim/animator.h"
#include "platform/anim/tweens.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_coordinates.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/ui_screen.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"
#include "services/reward_ads.h"
#include "services/season_period.h"
#include "songimport/video_player_wnd.h"
#include "songlist/prelevel/library_over_level.h"
#include "songlist/prelevel/weapon_names.h"
#include "songlist/prelevel/window_objects.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/guide_wnd.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/open_window.h"

namespace qv::game {

using namespace prelevel;

namespace {

constexpr const char* kStateAttention = "Hard";
constexpr const char* kStateChosen = "DifficultyChoosed";
constexpr const char* kStateEmpty = "Empty";
constexpr float kHalfAlpha = 0.5f;

// A missing animator counts as being in no state, so callers need no test of their own.
bool inState(const Ref<Animator>& animator, std::string_view state) {
    return animator && animator->currentState(0).is(state);
}

// A toggle that another choice turned off takes the plain look, unless it is
// still calling for attention (a choice never tried).
void fadeToEmpty(const Ref<Animator>& animator, bool keepAttention) {
    if (!animator) return;
    if (keepAttention && inState(animator, kStateAttention)) return;
    animator->crossFade(kStateEmpty, PlayGameWnd::kStateFade);
}

void songEvent(Event_Type type, const SongData& song, bool attribution = false) {
    AnalyticHelper::SongEvent(type, song.SongId, {}, attribution);
}

}  // namespace

// ---- opening ----

bool PlayGameWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::HideResources;
    Initialize();
    if (VideoPlayerWnd::Exist()) Hide();  // the video window shows it once its video is ready
    if (RenderQuality* quality = provided<RenderQuality>("PlayGameWnd"))
        quality->SetLowResolution();
    GlobalFunc::addListener(EMessageType::LanguagleChangeUI, "", this,
                            [this](const Message&) { ResetText(); });
    // Remembers that there is a listener to take off; Back and OnClose both ask for its removal.
    listening_ = true;
    return WindowBase::OnOpen();
}

// The order matters: controls are bound first, then the song's progress is applied, then the
// groups are shown, and last the first-show, lesson and scenery steps override what came before.
// song_ may be null, and the steps that need it then leave the template's look.
void PlayGameWnd::Initialize() {
    song_ = DataManager::PlaySong();
    backBtn = idOf(Control("BtnBack"));
    songNameTxt = dialog::textOf(Control("MusicName"));
    bestTxt = dialog::textOf(Control("BestScore"));
    line = idOf(Control("splitLine"));
    mBtnPlay = idOf(Control("BtnPlay"));
    mBtnWeapons = idOf(Control("WeaponsBtn"));
    unlockHardLevelTips = idOf(Control("HardUnlockTips"));
    mAdAddHpBtn = idOf(Control("HpAd"));
    pawImg = idOf(Control("pawImg"));
    // The runner is taken to hold the equipped weapon until the carousel centres another.
    if (Account* account = DataManager::mAccount()) currentWeaponID = account->SelectedWeaponId();
    if (song_) dialog::setPlainText(songNameTxt.get(), song_->Name);

    dialog::onClick(objectOf(mAdAddHpBtn), [this](Object*) { OnClickHpAd(); });
    bindMarks();
    dialog::onClick(objectOf(unlockHardLevelTips),
                    [this](Object*) { setShown(unlockHardLevelTips, false); });
    bindToggles();
    // Needs the toggles, animators and locks that bindToggles has just found.
    applyLockRule();
    if (song_) SetNum(song_->CrownNum(), song_->StarNum(), song_->CupNum());
    // Comes after bindToggles, so that switching a toggle on reaches onToggle, and after
    // applyLockRule, so that the chosen look replaces the call for attention on the restored mode.
    restoreMode();

    setShown(mBtnPlay, true);
    DifficultyLevelActive(true);
    dialog::onClick(objectOf(backBtn), [this](Object*) { OnClickBack(); });
    dialog::onClick(objectOf(mBtnPlay), [this](Object*) { OnClickPlay(); });
    bindCarousel();
    // Needs the root and the return button found by bindCarousel. It also puts the header back and
    // sets the window's back button.
    showCarousel(false);
    firstShowAndTutorial();
    inkWashLook();
    if (DataManager::IsFirstSong())
        AnalyticHelper::FireEvent(Event_Type::show_firstsong_taptostart);
    // A video level keeps its name, best score and rule on the plate like
    // any other song: the video plays only once the run starts, and without
    // them the window showed its marks floating alone.
    placeBottom();
    // The plate backs the song's name; with the name hidden (the lesson) it
    // would be an empty box.
    Text* name = songNameTxt.get();
    setShown(idOf(Control("Plate")), name && name->object().activeSelf());
}

// Each row has up to three slots, crown_0 to crown_2. Stars have only a lit picture, while crowns
// and cups have a lit and an unlit one, pushed together so that one index means the same slot in
// both lists. A slot missing from the template is skipped, and the later ones move up.
void PlayGameWnd::bindMarks() {
    Object* starRow = Control("Stars");
    Object* crownRow = Control("Crowns");
    Object* cupRow = Control("Cups");
    stars = idOf(starRow);
    crowns = idOf(crownRow);
    cups = idOf(cupRow);
    for (int i = 0; i < 3; ++i) {
        const std::string slot = "crown_" + std::to_string(i);
        if (Object* s = starRow ? Control(slot, starRow) : nullptr)
            mStarList.push_back(idOf(Control("crownOn", s)));
        if (Object* c = crownRow ? Control(slot, crownRow) : nullptr) {
            mCrownListOn.push_back(idOf(Control("crownOn", c)));
            mCrownListOff.push_back(idOf(Control("crownOff", c)));
        }
        if (Object* c = cupRow ? Control(slot, cupRow) : nullptr) {
            mCupListOn.push_back(idOf(Control("crownOn", c)));
            mCupListOff.push_back(idOf(Control("crownOff", c)));
        }
    }
}

// One table drives all three choices: the pointers lead to the window's own fields, so the loop
// fills each toggle and animator in place. A choice missing from the template leaves its fields
// empty, and the code that uses them tests for that.
void PlayGameWnd::bindToggles() {
    struct Choice {
        const char* name;
        Mode mode;
        Ref<Toggle>* toggle;
        Ref<Animator>* animator;
    };
    const Choice choices[] = {{"normalToggle", Normal, &normalToggle, &normalAnimator},
                              {"hardToggle", Hard, &hardToggle, &hardAnimator},
                              {"EndlessToggle", Endless, &endlessToggle, &endlessAnimator}};
    for (const Choice& c : choices) {
        Object* o = Control(c.name);
        if (!o) continue;
        *c.toggle = o->getComponent<Toggle>();
        *c.animator = o->getComponent<Animator>();
        // The listener is bound to the window's lifetime because it captures this; the mode is
        // copied, since the table is gone once this method returns.
        if (Toggle* t = c.toggle->get())
            t->onValueChanged.add(lifetime(),
                                  [this, mode = c.mode](bool on) { onToggle(mode, on); });
    }
    Object* hard = hardToggle ? &hardToggle->object() : nullptr;
    Object* endless = endlessToggle ? &endlessToggle->object() : nullptr;
    hardlockChoose = idOf(hard ? Control("LockChoose", hard) : nullptr);
    endlesslockChoose = idOf(endless ? Control("LockChoose", endless) : nullptr);
    for (ObjectId lock : {hardlockChoose, endlesslockChoose})
        dialog::onClick(objectOf(lock), [this](Object*) { ShowLockTip(); });
}

// Decides from the stars earned whether the harder modes are open. Below kUnlockStars their marks
// are hidden, their choices are dimmed and the lock covers stay as the template has them; from
// that number on the covers go.
void PlayGameWnd::applyLockRule() {
    if (!song_) return;
    Object* hard = hardToggle ? &hardToggle->object() : nullptr;
    Object* endless = endlessToggle ? &endlessToggle->object() : nullptr;
    if (song_->StarNum() < kUnlockStars) {
        setShown(crowns, false);
        setShown(cups, false);
        for (Object* choice : {hard, endless}) {
            if (!choice) continue;
            if (Object* bg = Control("bg", choice))
                if (Image* image = bg->getComponent<Image>()) image->color.a = kLockedAlpha;
        }
        for (auto [choice, label] : {std::pair{hard, "HardTxt"}, std::pair{endless, "EndlessTxt"}})
            if (Text* t = choice ? dialog::textOf(Control(label, choice)) : nullptr)
                t->color = Color(1, 1, 1, kHalfAlpha);
        return;
    }
    setShown(hardlockChoose, false);
    setShown(endlesslockChoose, false);
    if (hard) hard->setActive(true);
    // A mode calls for attention while it has neither a mark nor a first tap. With 0 crowns and
    // HardTouched 0 the animation plays; once onToggle has stored 1, the next window stays quiet.
    if (song_->CrownNum() == 0 && song_->HardTouched() == 0 && hardAnimator)
        hardAnimator->play(kStateAttention);
    if (song_->CupNum() == 0 && song_->InfinityTouched() == 0 && endlessAnimator)
        endlessAnimator->play(kStateAttention);
}

// Lights the first n slots of each row. With 2 crowns, slots 0 and 1 show the lit picture and slot
// 2 the unlit one; 0 lights none, and a count above the row's length lights them all. Stars pass
// an empty second list because they have no unlit picture.
void PlayGameWnd::SetNum(int crownCount, int starCount, int cupCount) {
    auto lit = [](const std::vector<ObjectId>& on, const std::vector<ObjectId>& off, int n) {
        for (std::size_t i = 0; i < on.size(); ++i) {
            const bool shown = static_cast<int>(i) < n;
            setShown(on[i], shown);
            if (i < off.size()) setShown(off[i], !shown);
        }
    };
    lit(mCrownListOn, mCrownListOff, crownCount);
    lit(mStarList, {}, starCount);
    lit(mCupListOn, mCupListOff, cupCount);
}

void PlayGameWnd::restoreMode() {
    if (!song_) return;
    // Normal is on when the window is built: restoring another choice turns
    // that one on exactly as a tap would, which applies its chart and speed.
    switch (song_->ModeType()) {
        case Hard:
            if (hardToggle) {
                // A song can remember hard mode while its choice is hidden, so the choice is shown
                // and its lock cover removed before it is switched on.
                if (!hardToggle->object().activeSelf()) {
                    hardToggle->object().setActive(true);
                    setShown(hardlockChoose, false);
                }
                hardToggle->setIsOn(true);
            }
            break;
        case Endless:
            setShown(endlesslockChoose, false);
            if (endlessToggle) endlessToggle->setIsOn(true);
            break;
        // Normal and any unknown stored value end here, so an odd value falls back to the normal
        // chart.
        default:
            if (normalToggle && normalToggle->isOn())
                onToggle(Normal, true);  // already on: the level still takes the mode
            else if (normalToggle)
                normalToggle->setIsOn(true);
            break;
    }
}

// Being asked to show is not enough: the group appears only for a song that has a hard level. The
// carousel uses this to clear the group away and to bring it back.
void PlayGameWnd::DifficultyLevelActive(bool on) {
    Object* group = Control("Difficulty");
    if (!group) return;
    const bool shown = on && song_ && song_->ExistHardLevel != 0;
    group->setActive(shown);
    // Initialize calls this after restoreMode, so the event carries the mode that was restored.
    if (shown)
        AnalyticHelper::FireEvent(Event_Type::show_gamebagin_difficulty,
                                  {{"difficulty", song_->ModeType()}});
}

// The first show and the lesson are tested separately and may both apply. Each hides controls that
// earlier steps of Initialize have shown, so this has to run after them.
void PlayGameWnd::firstShowAndTutorial() {
    if (IsFirstShow() == 1) {
        dialog::setText(bestTxt.get(), UILocalization::Name("Tutorial_17"));
        // Hides the group that DifficultyLevelActive(true) may have shown a moment before.
        setShown(idOf(Control("Difficulty")), false);
        setShown(mBtnWeapons, false);
        setShown(mAdAddHpBtn, false);
        GlobalFunc::OpenWnd<GuideWnd>();
        AdsManager::firstopen() = true;
    } else {
        ResetText();
        AnalyticHelper::FireEvent(Event_Type::hp_show);
    }
    if (DataManager::IsNeedTutorial()) {
        setShown(mBtnWeapons, false);
        setShown(mAdAddHpBtn, false);
        // The toggle's parent is switched off, so everything under that parent goes with it.
        if (normalToggle)
            if (Object* choice = normalToggle->object().parent()) choice->setActive(false);
        setShown(line, false);
        if (Text* t = songNameTxt.get()) t->object().setActive(false);
        if (Text* t = bestTxt.get()) t->object().setActive(false);
        setShown(backBtn, false);
        setShown(stars, false);  // the lesson earns no marks
        AnalyticHelper::FireEvent(Event_Type::show_tutorial);
        AnalyticHelper::FireEvent(Event_Type::show_tutorial_gamebegin);
    } else if (song_) {
        songEvent(Event_Type::show_gamebegin, *song_);
        if (GlobalFunc::DuringChristmas())
            for (const char* name : {"xmasBg", "MerryXmas", "XmasTips"})
                setShown(idOf(Control(name)), true);
    }
    GameLog::Debug("是否为新用户>>{}", MainScriptValues::newUser());
    setShown(backBtn, !MainScriptValues::newUser());
}

void PlayGameWnd::inkWashLook() {
    // The ink-wash scenery is pale paper: the window turns to ink on it.
    if (!song_ || song_->Scene != kInkWashScene) return;
    setShown(idOf(Control("shuimoBg")), true);
    // Black at 155/255, about 0.61, so some of the paper shows through the ink.
    const Color ink(0, 0, 0, 155.0f / 255.0f);
    for (ObjectId id : {mBtnWeapons, mAdAddHpBtn, pawImg})
        if (Object* o = objectOf(id))
            if (Image* image = o->getComponent<Image>()) image->color = ink;
    // Recolours direct children only; a text nested deeper keeps its colour.
    if (Object* lives = objectOf(mAdAddHpBtn))
        for (Object* child : lives->children())
            if (Text* t = child->getComponent<Text>()) t->color = ink;
    // About 0.15 on each channel: a very dark grey, fully opaque.
    const float grey = 38.0f / 255.0f;
    if (Text* start = dialog::textOf(Control("TapToStart")))
        start->color = Color(grey, grey, grey, 1);
}

void PlayGameWnd::keepHeaderUnderRunner() {
    // A stage whose camera looks down more steeply (the video stage, so that
    // notes stay long in view) shows the runner lower on the screen: the
    // song's plate steps down until the runner's feet stand clear above it.
    Object* header = Control("Header");
    Object* plate = Control("Plate");
    const GameScene* level = GameScene::Instance();
    const Transform* runner = level && level->mPlayer ? level->mPlayer->Placement() : nullptr;
    if (!header || !plate || !runner) return;  // a missing control is logged by Control
    World& world = header->world();
    const Camera* camera = world.service<Renderer>().mainCamera();
    if (!camera) return;
    const glm::vec2 screen = world.service<UiScreen>().pixelSize();
    glm::vec2 feet;
    RectTransform& rect = RectTransform::of(*header);
    // Turns the runner's place in the world into a screen point and that into the header's own
    // coordinates, where it can be compared with the plate. When the conversion fails, the header
    // stays put.
    if (!screenPointToLocalPointInRectangle(
            rect, glm::vec2(camera->worldToScreenPoint(runner->position(), screen)), feet))
        return;
    const RectTransform& backing = RectTransform::of(*plate);
    // The pivot's height plus the part of the plate above it: at y 10, with height 100 and pivot
    // 0.5, the top is at 60.
    const float plateTop =
        backing.anchoredPosition().y + backing.sizeDelta().y * (1 - backing.pivot().y);
    // Header units: the shoes reach a little below the point the runner
    // stands on, and the step never takes the plate down onto Play.
    constexpr float kFeetClearance = 40;
    constexpr float kMostStep = 200;
    // Measured from the template's place, so that a second look does not
    // step again.
    if (!headerRestY_) headerRestY_ = rect.anchoredPosition().y;
    // The feet are measured from the header, so a header already lowered by 50 sees them 50 too
    // high. Adding its offset undoes that: a reading of 30 becomes 30 - 50 = -20, as seen from the
    // resting place.
    const float restFeet = feet.y + (rect.anchoredPosition().y - *headerRestY_);
    // With the plate's top at 60 and the feet at -20, the step is 60 + 40 + 20 = 120. Feet at 100
    // or higher give 0, so the header never rises above its resting place; feet at -150 would ask
    // for 250 and get 200.
    const float step = std::clamp(plateTop + kFeetClearance - restFeet, 0.0f, kMostStep);
    rect.setAnchoredPosition({rect.anchoredPosition().x, *headerRestY_ - step});
}

void PlayGameWnd::placeBottom() {
    // The bottom group sits on the screen's bottom edge, above the safe inset.
    Object* bottom = Control("Bottom");
    Canvas* canvas = OwnCanvas();
    if (!bottom || !canvas || canvas->object().children().empty()) return;
    // The canvas's first child is taken as the safe area, and the bottom of its anchors gives the
    // inset as a fraction of the canvas height.
    const float inset = RectTransform::of(*canvas->object().children().front()).anchorMin().y;
    const float height = RectTransform::of(canvas->object()).size().y;
    RectTransform& rt = RectTransform::of(*bottom);
    const glm::vec2 at = rt.anchoredPosition();
    // An inset of 0.04 on a canvas 2000 high lowers the group by 80. The shift starts from the
    // present position, so a second call would lower it again; Initialize calls this once.
    rt.setAnchoredPosition({at.x, at.y - inset * height});
}

// Serves both the opening and a change of language. At the first show the best-score line holds
// the tutorial's sentence, so it is left alone.
void PlayGameWnd::ResetText() {
    if (song_ && IsFirstShow() != 1)
        dialog::setText(bestTxt.get(),
                        UILocalization::Name("Best") + ": " + std::to_string(song_->ScoreNum()));
    // Before the carousel has centred a weapon there are no weapon texts to translate. That is
    // normal while the list is unbuilt and is logged only once it has been.
    if (!cur_wd) {
        if (carouselBuilt_)
            GameLog::Error("PlayGameWnd: language changed before a weapon was centred");
        return;
    }
    dialog::setText(centerWeaponInfoTxt.get(), WeaponDisplayInfo(*cur_wd));
    dialog::setText(centerWeaponNameTxt.get(), WeaponDisplayName(*cur_wd));
}

// ---- choices ----

void PlayGameWnd::onToggle(Mode mode, bool on) {
    // Switching one choice on may switch another off, and that report is ignored: the choice that
    // came on updates the looks of all three.
    if (!on || !song_) return;
    // Stored before the level is told, because ChooseDifficulty is given no mode as an argument.
    song_->SetModeType(mode);
    Ref<Animator> mine = mode == Normal ? normalAnimator
                         : mode == Hard ? hardAnimator
                                        : endlessAnimator;
    if (mine) mine->play(kStateChosen);
    // Normal has no call for attention to keep, so it drops to the plain look. Hard and endless
    // keep theirs until they are tried.
    if (mode != Normal) fadeToEmpty(normalAnimator, false);
    if (mode != Hard) fadeToEmpty(hardAnimator, true);
    if (mode != Endless) fadeToEmpty(endlessAnimator, true);
    if (GameScene* level = GameScene::Instance()) level->ChooseDifficulty();
    switch (mode) {
        case Normal:
            AnalyticHelper::FireEvent(Event_Type::btn_gamebegin_normal);
            break;
        case Hard:
            song_->SetHardTouched(1);
            AnalyticHelper::FireEvent(Event_Type::btn_gamebegin_hard1);
            break;
        case Endless:
            song_->SetInfinityTouched(1);
            AnalyticHelper::FireEvent(Event_Type::btn_gamebegin_hard1);
            break;
    }
}

// Shows the tip at full strength, holds it for kLockTipHold, fades it over kLockTipFade and then
// hides it. A tap on the tip itself hides it sooner.
void PlayGameWnd::ShowLockTip() {
    Object* tip = objectOf(unlockHardLevelTips);
    AnalyticHelper::FireEvent(Event_Type::btn_gamebegin_hard0);
    if (!tip) return;
    tip->setActive(true);
    CanvasGroup* group = tip->getComponent<CanvasGroup>();
    // Without a CanvasGroup there is nothing to fade, so the tip stays until it is tapped.
    if (!group) return;
    Tweens& tweens = tip->world().service<Tweens>();
    tweens.kill(CallbackOwner(*tip));  // a second tap starts the hold again
    // The fade just stopped may have left the tip half transparent.
    group->alpha = 1;
    // The tween's callbacks hold a reference and an id rather than raw pointers, because the
    // window may be closed before the fade ends.
    Ref<CanvasGroup> ref(group);
    const ObjectId id = tip->id();
    tweens
        .to([ref] { return ref ? ref->alpha : 0.0f; },
            [ref](float a) {
                if (ref) ref->alpha = a;
            },
            0.0f, kLockTipFade)
        .setDelay(kLockTipHold)
        .setTarget(*tip)
        .onComplete([ref, id] {
            // Hidden first and only then made opaque again, so the tip does not flash and is ready
            // for its next showing.
            setShown(id, false);
            if (ref) ref->alpha = 1;
        });
}

// ---- extra lives ----

void PlayGameWnd::OnClickHpAd() {
    Object* button = objectOf(mAdAddHpBtn);
    Object* mark = button ? Control("redPoint", button) : nullptr;
    if (!mark || !mark->activeInHierarchy()) return;  // taken already in this window
    // Set ahead of both branches, because OnAdRewarded ignores a reward of any other kind.
    GlobalFunc::adRewardType() = kRewardKindLives;
    // With this flag set, the lives are granted at once and no ad is requested.
    if (DataManager::hpad()) {
        OnAdRewarded();
        return;
    }
    AnalyticHelper::FireEvent(Event_Type::hp_click);
    AnalyticHelper::FireEvent(Event_Type::adv_add_hp_request);
    // A failed request shows a hint and leaves the red point lit, so the player can try again. The
    // reward source is tied to the window's lifetime.
    GlobalFunc::ShowRewardAd(
        AdType::GetHp,
        [](const std::string&) { HintBoxWnd::Show(UILocalization::Name("net_connection_failed")); },
        AdRewardSource(lifetime(), *this), true);
}

// The reward kind is shared by the whole game, so it is checked before any lives are added.
// Swapping the red point for the green one also closes the offer, since OnClickHpAd stops when the
// red point is not showing.
void PlayGameWnd::OnAdRewarded() {
    if (GlobalFunc::adRewardType() != kRewardKindLives) return;
    ScoreController::Instance().AddTotalLife(kAdExtraLives);
    Object* button = objectOf(mAdAddHpBtn);
    if (Object* red = button ? Control("redPoint", button) : nullptr) red->setActive(false);
    if (Object* green = button ? Control("greenPoint", button) : nullptr) green->setActive(true);
    AnalyticHelper::FireEvent(Event_Type::adv_add_hp_success);
}

// ---- Play and Back ----

void PlayGameWnd::OnClickPlay() {
    // The flag is cleared here too, so that the OnDeactive and OnClose that may follow do not
    // close the banner a second time.
    if (holdsBanner_) AdsManager::CloseBanner();
    holdsBanner_ = false;
    const std::shared_ptr<SongData> song = song_;
    // The lesson is reported under -1 in place of a song id, and the song's own events and flags
    // are left alone.
    if (DataManager::IsNeedTutorial()) {
        AnalyticHelper::SongEvent(Event_Type::btn_tutorial_taptoplay, -1);
        AnalyticHelper::StartLevel("-1");
    } else if (song) {
        songEvent(Event_Type::btn_gamebegin_taptoplay, *song, true);
        // Reported once per song: the flag set below keeps later plays from sending it again.
        if (song->hasAnlaStart() == 0 && AnalyticHelper::mUseType() == 1) {
            songEvent(Event_Type::btn_gamebegin_taptoplay_begin, *song);
            GameLog::Info("btn_gamebegin_taptoplay_begin     {}", song->SongId);
            song->SethasAnlaStart(1);
        }
        AnalyticHelper::StartLevel(std::to_string(song->SongId));
        if (song->Type == 1) songEvent(Event_Type::Youtube_taptoplay, *song, true);
        if (song->Level == -1)
            AnalyticHelper::FireEvent("xmas_play_" + std::to_string(song->SongId));
        // Playing in hard mode clears the two values that concern suggesting it.
        if (song->ModeType() == Hard) {
            DataManager::SetcanPopMoreHardModeTip(0);
            song->SethasHardModeToPlay(0);
            songEvent(Event_Type::btn_taptoplay_hard, *song);
        } else if (song->ModeType() == Endless) {
            songEvent(Event_Type::btn_taptoplay_endless, *song);
        }
    }
    // The buff and the weapon are settled before the start goes out, so the run begins with the
    // equipped weapon even if another was being browsed.
    ScoreController::Instance().ReplaceWeaponBuff();
    rearmRunner();
    // A video level starts once its video runs again from its start.
    if (VideoPlayerWnd::Exist())
        VideoPlayerWnd::Instance()->ClickPlayed();
    else
        GlobalFunc::SendMessage(this, kFilterLevel, EMessageType::LevelStart);
    Close();
}

// The runner may show a weapon browsed but not equipped: the run uses the
// equipped one.
void PlayGameWnd::rearmRunner() {
    Account* account = DataManager::mAccount();
    // After Equip or Return the two ids already agree and the runner is left alone. They differ
    // when Play is pressed with a weapon centred but not equipped.
    if (!account || account->SelectedWeaponId() == currentWeaponID) return;
    currentWeaponID = account->SelectedWeaponId();
    armRunner(currentWeaponID);
}

// Leaves the level for the library: this window, the in-level window and the video window are
// closed first, so that none of them stays open when the library opens.
void PlayGameWnd::OnClickBack() {
    removeLanguageListener();
    Close();
    if (InGameWnd::Exist()) InGameWnd::Instance()->Close();
    if (VideoPlayerWnd::Exist()) VideoPlayerWnd::Instance()->Close();
    OpenLibraryOverLevel();
}

// Play and the weapons button are shown or hidden together.
void PlayGameWnd::SetButtonPlay(bool on) {
    setShown(mBtnPlay, on);
    setShown(mBtnWeapons, on);
}

// ---- activation ----

void PlayGameWnd::OnActive() {
    WindowBase::OnActive();
    keepHeaderUnderRunner();  // the runner and the camera stand in place by now
    // OnActive runs each time the window comes to the front; the flag keeps one banner request to
    // each close.
    if (!holdsBanner_) AdsManager::ShowBanner();
    holdsBanner_ = true;
    if (carouselBuilt_ && wasOpenBeforeCover_) {
        showCarousel(true);
        // Centres the weapon being browsed when the window was covered, which need not be the
        // equipped one.
        centreWeapon(_productID);
    }
    wasOpenBeforeCover_ = false;
    // The carousel opens by itself once, at the third showing while the
    // weapons button has never been tapped.
    const int times = DataManager::NotClickWeaponBtnInPlayGameWndTimes();
    // Starting from 0, the first showing stores 1, the second stores 2 and the third opens the
    // carousel, where OnClickWeapons stores -1. During the lesson a count of 2 stays as it is, so
    // the opening waits for a later showing.
    if (times >= 2 && !DataManager::IsNeedTutorial())
        OnClickWeapons();
    else if (times == 0 || times == 1)
        DataManager::SetNotClickWeaponBtnInPlayGameWndTimes(times + 1);
}

void PlayGameWnd::OnDeactive() {
    if (carouselBuilt_) {
        // Read before the next line hides the carousel, which would make the answer false.
        wasOpenBeforeCover_ = carouselOpen();
        showCarousel(false);
    }
    WindowBase::OnDeactive();
    if (holdsBanner_) AdsManager::CloseBanner();
    holdsBanner_ = false;
}

// The window can be closed by Play, by Back or from elsewhere, so this cleans up whatever is still
// held; the flags turn a repeated clean-up into nothing.
bool PlayGameWnd::OnClose() {
    removeLanguageListener();
    if (holdsBanner_) AdsManager::CloseBanner();
    holdsBanner_ = false;
    return WindowBase::OnClose();
}

// May be called more than once: the flag lets the first call remove the listener and the others
// return.
void PlayGameWnd::removeLanguageListener() {
    if (!listening_) return;
    GlobalFunc::removeListener(EMessageType::LanguagleChangeUI, "", this);
    listening_ = false;
}

// Stores the opener in the hook that the level's run code declares, so that code can show this
// window without including its header. It must run before the hook is first used.
void InstallPlayGameWnd() {
    PreLevelOpener() = [] { GlobalFunc::OpenWnd<PlayGameWnd>(); };
}

}  // namespace qv::game
