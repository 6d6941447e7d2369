/*
 * Turns run events into HUD changes: calls bring numbers or small coded texts, which become
 * labels, pictures and tweens. Start-up wires the pause button, a repeating progress timer and the
 * look of the song's scene. Floating texts are pooled copies of template labels, listed by id
 * while they live; the late step uses those lists to keep them apart. The judgement pop, miss
 * flash and score pulse keep one tween handle apiece, killed before a restart so that two tweens
 * do not drive the same value. Pausing hides some elements, and resuming runs a countdown before
 * the run moves again.
 */
#include "level/hud/in_game_panel.h"

#include <algorithm>
#include <cmath>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/timer.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "data/localization_font.h"
#include "data/song_data.h"
#include "data/ui_localization.h"
#include "level/hud/com_star.h"
#include "level/hud/floating_text_spacing.h"
#include "level/hud/hud_run.h"
#include "level/hud/pause_wnd.h"
#include "level/hud/progress_mark_spread.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/tweens.h"
#include "platform/base/number_format.h"
#include "platform/base/random.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/render/material_library.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/layout/image_util.h"
#include "ui/level_video.h"
#include "ui/open_window.h"
#include "ui/widgets/image_filled_gradation.h"

namespace qv::game {
namespace {

constexpr int kInkWashScene = 2012;
constexpr int kVideoScene = 2013;
constexpr float kMissFlashLow = 0.3f;  // alpha the miss flash fades toward
constexpr float kNearStar = 0.05f;     // progress distance that finds a mark
constexpr float kMarkGap = 8;          // reference pixels between two marks on the bar
const Color kBonusBlue{0.17254902f, 0.94509804f, 1, 1};
const Color kBlack{0, 0, 0, 1};

// Splits "a<sep>b" once; false without the separator.
bool splitOnce(std::string_view text, char sep, std::string_view& a, std::string_view& b) {
    // Cuts at the first separator, so a later one stays in `b`: "N_a_b" gives "N" and "a_b". Both
    // results are views into `text` and live no longer than it does; on false they are left
    // untouched.
    auto at = text.find(sep);
    if (at == std::string_view::npos) return false;
    a = text.substr(0, at);
    b = text.substr(at + 1);
    return true;
}

void setAlpha(Text* t, float a) {
    if (t) t->color.a = a;
}

// The tween can outlast this call, so its lambdas hold a Ref and test it at each step instead of
// keeping the reference. The label's object is the tween's target.
TweenHandle fadeText(Tweens& tweens, Text& text, float to, float seconds) {
    Ref<Text> ref(&text);
    return tweens
        .to([ref] { return ref ? ref->color.a : 0.0f; }, [ref](float a) { setAlpha(ref.get(), a); },
            to, seconds)
        .setTarget(text.object());
}

TweenHandle fadeImage(Tweens& tweens, Image& image, float to, float seconds) {
    Ref<Image> ref(&image);
    return tweens
        .to([ref] { return ref ? ref->color.a : 0.0f; },
            [ref](float a) {
                if (ref) ref->color.a = a;
            },
            to, seconds)
        .setTarget(image.object());
}

void setActive(World& world, ObjectId id, bool active) {
    // An id that resolves to no object is skipped quietly, so callers need not check optional
    // elements first.
    if (Object* o = world.get(id)) o->setActive(active);
}

int songId() {
    const auto& song = DataManager::PlaySong();
    return song ? song->SongId : 0;
}

}  // namespace

Object* InGamePanel::get(ObjectId id) const {
    return world().get(id);
}

// ---- start ----

// Only buttons take touches on the HUD: a stray graphic over the screen
// would swallow the lane taps of the run below.
void InGamePanel::stopCatchingPointers() {
    std::vector<Graphic*> graphics;
    object().getComponentsInChildren(graphics, true);
    for (Graphic* g : graphics)
        if (!g->object().getComponentInParent<Button>()) g->raycastTarget = false;
}

// The sweep over the graphics comes first, then the timer, the pause button, the tutorial layout
// and last the scene skin. The timer event is kept in a member because onDestroy needs the same
// pointer to remove it.
void InGamePanel::onStart() {
    stopCatchingPointers();
    processEvent = std::make_shared<TimeEvent>(
        CallbackOwner(object().id()), kProgressSeconds, [this] { UpdateProgress(); }, -1,
        kProgressSeconds);
    Timer::Instance().AddTimeEvent(processEvent);
    HudRun::ResumeLife(0);
    dialog::onClick(get(pauseBtn), [this](Object*) { PauseEvent(); });
    // The line is looked up by its name on each start; clone() does not copy this id, so a cloned
    // panel depends on this search.
    if (Object* obj = get(notGoodObj))
        if (Object* line = obj->find("NotGoodLine")) notGoodLine = line->id();
    // For the score, the fever picture and the gauge it is the parent that moves, so whatever
    // hangs beside them goes along. It matters for the score: UpdateScoreText sets the label's own
    // anchored position again and would undo a shift made on the label itself.
    if (DataManager::IsNeedTutorial()) {
        if (Text* score = scoreText.get()) shiftAside(score->object().parent());
        if (Slider* bar = processBar.get()) shiftAside(&bar->object());
        if (Image* fever = feverTimeImg.get()) shiftAside(fever->object().parent());
        // No fever energy counts in the lesson: its gauge would stay empty.
        if (ImageFilledGradation* gauge = ferverImg.get()) shiftAside(gauge->object().parent());
    }
    applySceneSkin();
}

// The shift is added to the present position, so a second call on the same object would move it
// twice as far. Objects without a RectTransform are moved through their local position instead.
void InGamePanel::shiftAside(Object* o) const {
    if (!o) return;
    // The layout places a UI element from its anchored position every frame.
    if (RectTransform* rt = RectTransform::find(o)) {
        rt->setAnchoredPosition(rt->anchoredPosition() + glm::vec2(kTutorialShift, 0));
        return;
    }
    glm::vec3 p = o->transform().localPosition();
    p.x += kTutorialShift;
    o->transform().setLocalPosition(p);
}

// The progress handle's trail is brushed in ink too; without the material the
// trail keeps its own colours.
void InGamePanel::inkHandleTrail(Object& handle) const {
    auto material = world().service<MaterialLibrary>().get("Material/jingdu_shuimo");
    if (!material) {
        GameLog::Error("ink-wash material Material/jingdu_shuimo is missing");
        return;
    }
    std::vector<ParticleSystem*> trails;
    handle.getComponentsInChildren(trails, true);
    for (ParticleSystem* trail : trails) trail->look.material = material;
}

// Runs once from onStart, and just two scenes change anything; without a song or in another scene
// the template's look stays. Elements are tested one by one, so a window template that lacks some
// of them still gets the rest of the skin.
void InGamePanel::applySceneSkin() {
    const auto& song = DataManager::PlaySong();
    if (!song) return;
    if (song->Scene == kInkWashScene) {
        ImageUtil::SetImage("ShuiMo_PerfectBg", perfectBG.get());
        ImageUtil::SetImage("ShuiMo_PerfectBg", goodBG.get());
        if (Text* t = scoreText.get()) t->color = kBlack;
        if (Text* t = bossSurplusTimesTxt.get()) t->color = kBlack;
        if (Object* pause = get(pauseBtn))
            if (Object* icon = pause->find("Image"))
                if (auto* image = icon->getComponent<Image>()) image->color = kBlack;
        if (Image* i = startImg.get()) i->color = kBlack;
        if (Image* i = handleImg.get()) {
            i->color = kBlack;
            inkHandleTrail(i->object());
        }
        if (Slider* bar = processBar.get())
            if (RectTransform* fill = bar->fillRect.get())
                if (auto* image = fill->object().getComponent<Image>()) image->color = kBlack;
        // The icon picture sits on the gauge's parent, not on the gauge itself.
        if (ImageFilledGradation* fever = ferverImg.get())
            if (Object* group = fever->object().parent())
                ImageUtil::SetImage("FeverIcon_shuimo", group->getComponent<Image>());
        if (Image* bg = perfectBG.get())
            if (Object* holder = bg->object().parent())
                RectTransform::of(*holder).setAnchoredPosition({0, 0});
    } else if (song->Scene == kVideoScene) {
        // The tips are moved far up instead of being switched off, so the animator that StopFever,
        // onStep and the fever pause work with stays active.
        if (Animator* tips = doubleScoreTips.get()) {
            RectTransform& rect = RectTransform::of(tips->object());
            rect.setAnchoredPosition({rect.anchoredPosition().x, 100000});
        }
        if (LevelVideoWindow* video = ExistingLevelVideo("InGamePanel"))
            PlaceLivesUnderVideo(*video);
    }
}

// The lives' box goes just under the video picture, keeping its x. The
// video window and the HUD have frames of their own, so the video's bottom
// edge is carried over through world space. The box moves with its label
// and its "-1", which hang on the same parent.
void InGamePanel::PlaceLivesUnderVideo(const LevelVideoWindow& video) {
    Image* back = hpBg.get();
    Object* wnd = video.VideoObject();
    Object* lives = back ? back->object().parent() : nullptr;
    // Needs the video object, the box, and a group that itself has a parent; otherwise the lives
    // stay where the template put them.
    if (!wnd || !lives || !lives->parent()) return;
    const glm::vec3 bottom = wnd->transform().transformPoint({0, video.GetVideoBotHeight(), 0});
    // The video's edge is expressed in the box's own space, so its distance to the box's top edge
    // is the move needed. With the edge at y -120 and the top at 40, the group moves by -160 and
    // the two edges meet. The distance is applied in the group's anchored units, so the box and
    // its group must not be scaled against each other.
    const glm::vec3 local = back->object().transform().inverseTransformPoint(bottom);
    const float top = RectTransform::of(back->object()).rect().max().y;  // the box's top edge
    RectTransform& group = RectTransform::of(*lives);
    const glm::vec2 at = group.anchoredPosition();
    group.setAnchoredPosition({at.x, at.y + (local.y - top)});
}

void InGamePanel::onDestroy() {
    // Asks for an existing timer only, since the timer may already be gone when the panel is
    // destroyed.
    if (Timer* timer = processEvent ? Timer::existing() : nullptr)
        timer->RemoveTimeEvent(processEvent);
    processEvent.reset();
}

// ---- progress ----

void InGamePanel::UpdateProgress() {
    // Progress may run past 1, so the bar gets at most 1 while the test for a full bar uses the
    // raw value. The handle and `supplyObj` swap: below 1 the handle shows, from 1 on `supplyObj`
    // does. Both are set on every call, so a progress that falls back restores the handle.
    const float p = HudRun::Progress();
    if (Slider* bar = processBar.get()) bar->setValueWithoutNotify(std::min(p, 1.0f));
    const bool full = p >= 1;
    if (Image* handle = handleImg.get()) handle->object().setActive(!full);
    setActive(world(), supplyObj, full);
}

// Stores the wanted share, then places all marks again, because moving one may push its
// neighbours. The mark is also set to inactive, so calling this during a run clears a star already
// lit. An index outside the array is ignored.
void InGamePanel::SetStarPos(int index, float value) {
    if (index < 0 || index >= static_cast<int>(stars.size())) return;
    markShares_[static_cast<std::size_t>(index)] = value;
    placeMarks();
    if (ComStar* mark = stars[static_cast<std::size_t>(index)].get()) mark->ActiveStar(false);
}

// Works from the stored shares and not from the marks' present positions, so repeated calls do not
// add up earlier spreading.
void InGamePanel::placeMarks() {
    Slider* bar = processBar.get();
    if (!bar) return;
    // Centres stay a mark's width plus a small gap apart.
    float markWidth = 0;
    // The widest star picture sets the spacing for all marks: with a widest picture of 40, centres
    // are asked to be 48 apart. Missing marks or pictures add nothing to the width.
    for (const Ref<ComStar>& mark : stars)
        if (mark && mark->starBg)
            markWidth = std::max(markWidth, RectTransform::of(mark->starBg->object()).size().x);
    const std::array<float, 3> x = SpreadProgressMarks(
        markShares_, RectTransform::of(bar->object()).size().x, markWidth + kMarkGap);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        RectTransform& rect = RectTransform::of(stars[i]->object());
        // Only x is set; the height given in the template is kept.
        rect.setAnchoredPosition({x[i], rect.anchoredPosition().y});
    }
}

ComStar* InGamePanel::FirstNotActiveStar(const std::array<float, 3>& starValue,
                                         float progress) const {
    // Compares distances only and does not ask whether a mark is already lit. With marks at 0.3,
    // 0.5 and 0.8, a progress of 0.52 gives the second one, 0.02 away. The test is strict, and an
    // empty slot is passed over in favour of a later match.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (std::abs(progress - starValue[i]) < kNearStar)
            if (ComStar* mark = stars[i].get()) return mark;
    return stars[0].get();
}

// ---- judgement ----

void InGamePanel::ShowText(std::string_view text) {
    setActive(world(), notMissLine, false);
    std::string_view combo, word;
    // The form is "<combo>_<word>", as in "5_PERFECT". The combo has to parse even for words that
    // do not show it.
    if (!splitOnce(text, '_', combo, word) || !parseInt(combo)) {
        GameLog::Error(fmt::format("InGamePanel: judgement text '{}' has no combo", text));
        return;
    }
    // A word other than the three below is shown as it came, and the backgrounds keep their last
    // state.
    std::string shown(word);
    if (word == "PERFECT") {
        shown = UILocalization::Name("PERFECT");
        // A first hit shows the bare word; "5_PERFECT" adds "×5" after the localized word.
        if (combo != "1") shown += "×" + std::string(combo);
        if (Image* i = perfectBG.get()) i->object().setActive(true);
        if (Image* i = missBG.get()) i->object().setActive(false);
        if (Image* i = goodBG.get()) i->object().setActive(false);
    } else if (word == "MISS") {
        shown = UILocalization::Name("MISS");
        if (Image* i = perfectBG.get()) i->object().setActive(false);
        if (Image* i = missBG.get()) i->object().setActive(true);
        flashMiss();
        if (Image* i = goodBG.get()) i->object().setActive(false);
    } else if (word == "GOOD") {
        shown = UILocalization::Name("GOOD");
        if (Image* i = perfectBG.get()) i->object().setActive(false);
        if (Image* i = missBG.get()) i->object().setActive(false);
        if (Image* i = goodBG.get()) i->object().setActive(true);
    }
    PlayPopText(shown);
}

// Starts again from full alpha on every miss, so quick misses in a row flash anew instead of
// carrying on a half-done fade. The fade takes half of `fadeTime` and stops at 0.3, after which
// the whole object is switched off.
void InGamePanel::flashMiss() {
    Image* flash = missAllScreen.get();
    if (!flash) return;
    flash->object().setActive(true);
    // Also ends the endless pulse that RefreshHp starts at zero lives, since both use this handle.
    missScreenTweener.kill();
    flash->color.a = 1;
    Ref<Image> ref(flash);
    missScreenTweener = fadeImage(world().service<Tweens>(), *flash, kMissFlashLow, fadeTime * 0.5f)
                            .onComplete(*this, [ref] {
                                if (ref) ref->object().setActive(false);
                            });
}

// Grows the label's parent from nothing to `maxSize`, shrinks it to 0.8, holds, then fades it out.
// With the default values this is 0.2 + 0.3 + 0.5 + 1 = 2 seconds. Without a CanvasGroup there is
// no hold and no fade, so the sequence ends after the two scale steps.
void InGamePanel::PlayPopText(const std::string& text) {
    Text* label = popText.get();
    if (!label) return;
    // Must come before the set-up below: the kill handler sets the group's alpha to 0 and hides
    // both extra lines, which would blank the new text if it ran later.
    popTweeners.kill();
    label->text = text;
    Object* group = label->object().parent();
    if (!group) return;
    auto& tweens = world().service<Tweens>();
    CanvasGroup* alpha = group->getComponent<CanvasGroup>();
    group->transform().setLocalScale(glm::vec3(0));
    if (alpha) alpha->alpha = 1;
    auto hideLines = [this] {
        setActive(world(), notMissLine, false);
        setActive(world(), notGoodObj, false);
    };
    popTweeners = tweens.sequence();
    popTweeners.append(tweens.localScale(*group, glm::vec3(maxSize), zoomInTime))
        .append(tweens.localScale(*group, glm::vec3(0.8f), zoomOutTime));
    if (alpha) {
        Ref<CanvasGroup> ref(alpha);
        popTweeners.appendInterval(delayTime).append(
            tweens.to([ref] { return ref ? ref->alpha : 0.0f; },
                      [ref](float a) {
                          if (ref) ref->alpha = a;
                      },
                      0.0f, fadeTime));
    }
    popTweeners.setTarget(*group);
    popTweeners.onComplete(*this, hideLines);
    Ref<CanvasGroup> groupAlpha(alpha);
    // A pop cut short never reaches its fade, so the handler hides the group at once and puts away
    // the lines that belong to it.
    popTweeners.onKill(*this, [hideLines, groupAlpha] {
        if (groupAlpha) groupAlpha->alpha = 0;
        hideLines();
    });
}

void InGamePanel::ShowNotMissLine() {
    if (Image* i = perfectBG.get()) i->object().setActive(false);
    if (Image* i = missBG.get()) i->object().setActive(true);
    // Has to run before the line is switched on, because replacing a running pop hides
    // `notMissLine`. It also sets the label's text, which the width below is measured from.
    PlayPopText(UILocalization::Name("MISS"));
    Object* line = get(notMissLine);
    Text* label = popText.get();
    if (!line || !label) return;
    line->setActive(true);
    RectTransform& rect = RectTransform::of(*line);
    rect.setSizeDelta({label->preferredWidth() + 10, rect.sizeDelta().y});
}

// Starts no pop of its own. The object is hidden when the current judgement pop finishes or is
// killed, so it should be shown after that pop has started.
void InGamePanel::ShowNotGood() {
    Object* obj = get(notGoodObj);
    if (!obj) return;
    obj->setActive(true);
    Object* line = get(notGoodLine);
    Text* label = obj->getComponentInChildren<Text>(true);
    if (!line || !label) return;
    RectTransform& rect = RectTransform::of(*line);
    rect.setSizeDelta({label->preferredWidth() + 10, rect.sizeDelta().y});
}

// ---- floating texts ----

Object* InGamePanel::spawnCopy(const Text& prototype, Object* parent) {
    // A pooled object may come back with the layout of its last use, so the whole rectangle is set
    // again from the prototype. The position goes last because it is relative to the anchors and
    // pivot. Text, colour and alpha are left to the caller; a reused copy has faded to alpha 0.
    Object* copy = world().service<ObjectPool>().spawn(prototype.object(), parent);
    if (!copy) return nullptr;
    copy->setActive(true);
    RectTransform& from = RectTransform::of(prototype.object());
    RectTransform& to = RectTransform::of(*copy);
    to.setAnchors(from.anchorMin(), from.anchorMax());
    to.setPivot(from.pivot());
    to.setSizeDelta(from.sizeDelta());
    to.setAnchoredPosition(from.anchoredPosition());
    return copy;
}

// Fades and lifts a copy over the same time and delay, then drops its id from `list` and returns
// it to the pool. `list` is captured by reference and used long after this call, so it must be a
// member of the panel, never a local. The copy's id has to be in that list already.
void InGamePanel::floatAway(Object& copy, std::vector<ObjectId>& list, float seconds, float rise,
                            float delay) {
    auto& tweens = world().service<Tweens>();
    if (Text* t = copy.getComponent<Text>()) fadeText(tweens, *t, 0, seconds).setDelay(delay);
    ObjectId id = copy.id();
    // The rise is in the rectangle's anchored units, read when the delay is over.
    Ref<RectTransform> rect(&RectTransform::of(copy));
    tweens
        .to([rect] { return rect ? rect->anchoredPosition().y : 0.0f; },
            [rect](float y) {
                if (rect) rect->setAnchoredPosition({rect->anchoredPosition().x, y});
            },
            rise, seconds)
        .setRelative()
        .setDelay(delay)
        .setTarget(copy)
        .onComplete(*this, [this, id, &list] {
            std::erase(list, id);
            world().service<ObjectPool>().recycle(id);
        });
}

void InGamePanel::ShowSurplusTxt(std::string_view text) {
    Text* prototype = bossSurplusTimesTxt.get();
    if (!prototype) return;
    // An "s" anywhere in the text marks the last count: "12s" gives the number 12 and the longer,
    // larger final display.
    const bool final = text.find('s') != std::string_view::npos;
    std::string digits;
    for (char c : text)
        if (c != 's') digits += c;
    auto count = parseInt(digits);
    if (!count) {
        GameLog::Error(fmt::format("InGamePanel: boss hit text '{}' has no count", text));
        return;
    }
    Object* copy = spawnCopy(*prototype, prototype->object().parent());
    if (!copy) return;
    Random& random = jitter_;
    RectTransform& rect = RectTransform::of(*copy);
    // Scatters each copy up to 20 units sideways and up to 10 upwards from the prototype, so quick
    // hits do not all rise from one point.
    rect.setAnchoredPosition(RectTransform::of(prototype->object()).anchoredPosition() +
                             glm::vec2(random.range(-20, 20), random.range(0, 10)));
    // A reused copy may still have the scale that the final count grew to.
    copy->transform().setLocalScale(glm::vec3(1));
    Text* label = copy->getComponent<Text>();
    // Drawn only clear of the copies drawn before; the last count always
    // (the late step then hides what it covers).
    label->setEnabled(final || FloatingTextSpacing::clearOfDrawn(
                                   world(), hitLists, FloatingTextSpacing::boxOf(rect, 1)));
    // Added only after the overlap test, so the copy is not tested against itself.
    hitLists.push_back(copy->id());
    auto& tweens = world().service<Tweens>();
    float seconds = kHitSeconds;
    if (final) {
        seconds = kFinalHitSeconds;
        SequenceHandle grow = tweens.sequence();
        grow.append(tweens.localScale(*copy, glm::vec3(kFinalHitPeak), 0.15f))
            .append(tweens.localScale(*copy, glm::vec3(kFinalHitScale), 0.1f));
        grow.setTarget(*copy);
    }
    label->text = UILocalization::Name("hits", *count);
    label->color = prototype->color;
    label->color.a = 1;
    // The new copy is already counted: the first waits 0, and one that joins two live copies waits
    // 0.02 seconds.
    const float delay = static_cast<float>(hitLists.size() - 1) * kHitStagger;
    floatAway(*copy, hitLists, seconds, kHitRise + static_cast<float>(random.range(0, 20)), delay);
}

void InGamePanel::SetAddScoreText(std::string_view text) {
    Text* prototype = diamondAddScoreTxt.get();
    if (!prototype) return;
    std::string_view kind, label;
    // The part before the first underscore picks the colour and the rest is shown unchanged:
    // "D_+50" shows "+50" in blue.
    if (!splitOnce(text, '_', kind, label)) {
        GameLog::Error(fmt::format("InGamePanel: score text '{}' has no kind", text));
        return;
    }
    Object* copy = spawnCopy(*prototype, prototype->object().parent());
    if (!copy) return;
    Text* t = copy->getComponent<Text>();
    // Drawn only clear of the score texts drawn before (the late step then
    // hides what a newer drawn one reaches).
    t->setEnabled(FloatingTextSpacing::clearOfDrawn(
        world(), scoreTextsLive(), FloatingTextSpacing::boxOf(RectTransform::of(*copy), 1)));
    addScoreLists.push_back(copy->id());
    // Clears the colour of an earlier use first, so a kind not named below ends up with the
    // prototype's colour.
    t->color = prototype->color;
    if (kind == "D" || kind == "S")
        t->color = kBonusBlue;
    else if (kind == "N")
        t->color = Color::white();
    t->text = std::string(label);
    t->color.a = 1;
    const float delay = static_cast<float>(addScoreLists.size() - 1) * kAddScoreStagger;
    floatAway(*copy, addScoreLists, kAddScoreSeconds, kAddScoreRise, delay);
}

// ---- score ----

void InGamePanel::UpdateScoreText(const std::string& text) {
    Text* score = scoreText.get();
    if (!score) return;
    score->text = text;
    RectTransform& rect = score->rectTransform();
    const float width = score->preferredWidth();
    rect.setSizeDelta({width, rect.sizeDelta().y});
    // Half the width as x keeps the left edge in place for a centred pivot: a width of 80 puts the
    // centre at 40, and longer scores grow to the right.
    rect.setAnchoredPosition({width / 2, 0});
    if (!HudRun::IsInFever()) return;
    auto& tweens = world().service<Tweens>();
    Object& o = score->object();
    // During fever scores can follow faster than the pulse's 0.2625 seconds. The old pulse is
    // stopped so that two do not pull at one scale; the last step brings it back to 1.
    scorePulse_.kill();
    SequenceHandle pulse = tweens.sequence();
    pulse.append(tweens.localScale(o, glm::vec3(1.2f), 0.1125f))
        .append(tweens.localScale(o, glm::vec3(0.8f), 0.075f))
        .append(tweens.localScale(o, glm::vec3(1), 0.075f));
    pulse.setTarget(o);
    scorePulse_ = pulse;
}

// ---- lives ----

void InGamePanel::RefreshHp(std::string_view text) {
    // Takes "<now>/<total>" and updates icons, tones and label in one go. The label doubles as the
    // memory of the previous count, so its text is replaced only after the loss has been worked
    // out.
    if (!ConstantData::isNeedShowHpBar()) return;
    std::string_view nowText, totalText;
    std::optional<int> now, total;
    if (splitOnce(text, '/', nowText, totalText)) {
        now = parseInt(nowText);
        total = parseInt(totalText);
    }
    if (!now || !total || *total < 0) {
        GameLog::Error(fmt::format("InGamePanel: lives text '{}' is not lives/total", text));
        return;
    }
    Object* parent = get(hpParent);
    Object* prototype = get(hpTemplate);
    // Icons are only ever added, up to the largest total seen; a refresh with the same total
    // spawns nothing. The break matters: without it a pool that yields nothing would keep this
    // loop running forever.
    while (prototype && static_cast<int>(hpObjs.size()) < *total) {
        Object* icon = world().service<ObjectPool>().spawn(*prototype, parent);
        if (!icon) break;
        icon->setActive(true);
        hpObjs.emplace_back(icon->getComponent<Image>());
    }
    const Color& tone = *now < 2 ? hpRed : hpBlue;
    // Lives go out from the front of the row: with 1 of 3 left, icons 0 and 1 are grey and icon 2
    // has the tone, red here because fewer than 2 remain.
    for (int i = 0; i < *total && i < static_cast<int>(hpObjs.size()); ++i)
        if (Image* icon = hpObjs[static_cast<std::size_t>(i)].get())
            icon->color = i < *total - *now ? hpGray : tone;
    if (Text* t = hpTxtView.get()) t->color = tone;
    if (Text* t = hpTxt.get()) t->color = tone;
    if (Image* i = hpBgRightBottom.get()) i->color = tone;
    ImageUtil::SetImage(*now < 2 ? "hpBgRed" : "hpBgBlue", hpBg.get());

    // The text shown so far; before the first count it holds a placeholder
    // ("n/n"), which is no loss to show.
    std::optional<int> old;
    if (Text* t = hpTxt.get()) {
        std::string_view before, after;
        if (splitOnce(t->text, '/', before, after)) old = parseInt(before);
    }
    // The icon that went out last. Going from 2 to 1 of 3 gives 3 - 1 - 1 = 1, and the text over
    // icon 1 reads 1 - 2 = -1. A gain, an unknown old count or an index outside the row shows no
    // loss text.
    const int lostIcon = *total - *now - 1;
    if (old && *now != *total && *now < *old && lostIcon >= 0 &&
        lostIcon < static_cast<int>(hpObjs.size()))
        if (Image* icon = hpObjs[static_cast<std::size_t>(lostIcon)].get())
            ShowHpReduce(*now - *old, icon->object());
    if (Text* t = hpTxt.get()) t->text = std::string(text);

    if (*now == 0)
        if (Image* flash = missAllScreen.get()) {
            missScreenTweener.kill();
            flash->color.a = 1;
            // At zero lives the flash swings between full and 0.3 alpha, one second each way,
            // without end. It stops only when the tween is killed, which the next miss flash does.
            missScreenTweener = fadeImage(world().service<Tweens>(), *flash, kMissFlashLow, 1)
                                    .setLoops(-1, LoopType::Yoyo);
        }
}

void InGamePanel::ShowHpReduce(int value, Object& icon) {
    Text* prototype = hpReduceTxt.get();
    if (!prototype) return;
    // Spawned under the icon and set to its origin to find the right spot, then handed to the
    // icon's grandparent with its place on screen kept. The scale is set after the move, so the
    // change of parent does not alter it.
    Object* copy = spawnCopy(*prototype, &icon);
    if (!copy) return;
    copy->transform().setLocalPosition({0, 0, 0});
    copy->transform().setLocalRotation(prototype->object().transform().localRotation());
    Object* grandparent = icon.parent() ? icon.parent()->parent() : nullptr;
    if (grandparent) copy->setParent(grandparent, true);
    // Shares the score texts' list, so both kinds count towards each other's stagger;
    // scoreTextsLive() tells them apart by parent.
    addScoreLists.push_back(copy->id());
    Text* t = copy->getComponent<Text>();
    t->color = hpRed;
    if (auto* font = copy->getComponent<LocalizationFont>()) {
        font->FontType = 1;
        font->OnHasChanged();
    }
    t->text = std::to_string(value);
    copy->transform().setLocalScale(glm::vec3(1.5f));
    const float delay = static_cast<float>(addScoreLists.size() - 1) * kAddScoreStagger;
    floatAway(*copy, addScoreLists, kAddScoreSeconds, kAddScoreRise, delay);
}

// ---- fever ----

void InGamePanel::UpdateFever(int percent) {
    // The gauge gets the share still missing, not the share gained: 30 percent gives a fill of
    // 0.7, and 100 gives 0. A negative percent is held at a fill of 1, while the label shows the
    // number as passed.
    if (ImageFilledGradation* gauge = ferverImg.get())
        gauge->ModifyFillAmountValue(std::min(1.0f, 1.0f - static_cast<float>(percent) / 100.0f));
    if (Text* t = ferverText.get()) t->text = std::to_string(percent) + "%";
    if (ParticleSystem* effect = feverEnergyEffect.get()) {
        effect->object().setActive(true);
        effect->play();
    }
}

// The flag only picks the animation, the closing one or the plain idle state. The run is told that
// fever has ended in both cases, even without an animator.
void InGamePanel::StopFever(bool isOver) {
    if (Animator* tips = doubleScoreTips.get())
        tips->play(isOver ? "DoubleScoreTipsOver" : "New State");
    HudRun::FeverEnded();
}

void InGamePanel::PauseFever() {
    // Speed 0 freezes the tips on their current frame, and ResumeFever carries on from there.
    if (Animator* tips = doubleScoreTips.get()) tips->setSpeed(0);
}

void InGamePanel::ResumeFever() {
    if (Animator* tips = doubleScoreTips.get()) tips->setSpeed(1);
}

void InGamePanel::onLateStep() {
    // After this frame's tweens: the boss hit and score texts where they are
    // drawn now.
    FloatingTextSpacing::keepApart(world(), hitLists);
    // Run apart from the hit texts, so a score text is never hidden because of a boss count, or
    // the other way round.
    FloatingTextSpacing::keepApart(world(), scoreTextsLive());
}

std::vector<ObjectId> InGamePanel::scoreTextsLive() const {
    // Life-loss texts share the list but rise under the lives, in another
    // parent's space: they are never near the score texts.
    std::vector<ObjectId> live;
    const Text* prototype = diamondAddScoreTxt.get();
    if (!prototype) return live;
    // Keeps the list's order, which is the order of spawning, and skips ids that no longer
    // resolve.
    for (ObjectId id : addScoreLists) {
        const Object* copy = world().get(id);
        if (copy && copy->parent() == prototype->object().parent()) live.push_back(id);
    }
    return live;
}

void InGamePanel::onStep() {
    Animator* tips = doubleScoreTips.get();
    if (!tips) return;
    // Past this line fever is off or the run has ended, and tips still in their running state are
    // sent back to idle. The closing animation is a different state, so it is left to play out.
    if (HudRun::IsInFever() && !HudRun::RunEnded()) return;
    if (tips->currentState(0).is("DoubleScoreTips")) tips->play("New State");
}

void InGamePanel::SetFeverIconActive(bool active) {
    if (ImageFilledGradation* gauge = ferverImg.get())
        if (Object* group = gauge->object().parent()) group->setActive(active);
    // The percentage under the ring belongs to it: it goes and comes with it.
    if (Text* percent = ferverText.get())
        if (Object* group = percent->object().parent()) group->setActive(active);
}

// ---- pause, resume, rounds ----

void InGamePanel::SetPauseButtonActive(bool active) {
    setActive(world(), pauseBtn, active);
}

// The pause button's action. It hides the video page, the button and the score, then opens the
// pause window and halts the run; OnResume brings the button and score back. The analytics event
// is sent only when there is a song.
void InGamePanel::PauseEvent() {
    if (LevelVideoWindow* video = ExistingLevelVideo("InGamePanel")) video->HidePage();
    SetPauseButtonActive(false);
    if (Text* score = scoreText.get()) score->object().setActive(false);
    if (DataManager::PlaySong()) AnalyticHelper::SongEvent(Event_Type::btn_pause, songId());
    GlobalFunc::OpenWnd<PauseWnd>();
    HudRun::PauseGame();
}

void InGamePanel::OnResume() {
    // Stops a countdown still under way, so that two resumes in a row do not leave two routines,
    // the older of which would release the run too early.
    countDown_.stop();
    countDown_ = startRoutine(*this, CountDownCoroutine());
    if (Text* score = scoreText.get()) score->object().setActive(true);
    SetPauseButtonActive(true);
}

// Shows 3, 2 and 1 for a second each, so the run is released three seconds after the resume and
// the panel is hidden right after. The label is fetched anew after every wait, because it may have
// gone in the meantime.
Routine InGamePanel::CountDownCoroutine() {
    setActive(world(), countDownPanel, true);
    for (const char* n : {"3", "2", "1"}) {
        if (Text* t = countDownText.get()) t->text = n;
        co_await waitSeconds(1);
    }
    HudRun::LetRunMove();
    setActive(world(), countDownPanel, false);
}

void InGamePanel::HideAllScreen() {
    // Switches off the object only and leaves its tween alone; the next miss flash switches it on
    // again.
    if (Image* flash = missAllScreen.get()) flash->object().setActive(false);
}

void InGamePanel::PlayRoundTransition(int round) {
    if (Animator* banner = roundAni.get()) {
        // Switched on before playing, and played from time 0 so that each new round shows the
        // banner from its beginning.
        banner->object().setActive(true);
        banner->play("Round", 0, 0);
    }
    if (Text* t = TextRond.get())
        t->text = UILocalization::Name("ROUND") + " " + std::to_string(round);
}

// Copies the elements and tunable values, so a field added to the template must be added here too.
// Run state is left out on purpose of ownership: the timer event, floating text lists, life icons,
// tween handles, countdown and mark shares belong to one panel, and the copy starts with empty
// ones.
std::unique_ptr<Component> InGamePanel::clone() const {
    auto copy = std::make_unique<InGamePanel>();
    copy->processBar = processBar;
    copy->popText = popText;
    copy->perfectBG = perfectBG;
    copy->goodBG = goodBG;
    copy->missBG = missBG;
    copy->missAllScreen = missAllScreen;
    copy->scoreText = scoreText;
    copy->ferverImg = ferverImg;
    copy->ferverText = ferverText;
    copy->feverTimeImg = feverTimeImg;
    copy->feverEnergyEffect = feverEnergyEffect;
    copy->pauseBtn = pauseBtn;
    copy->countDownPanel = countDownPanel;
    copy->countDownText = countDownText;
    copy->doubleScoreTips = doubleScoreTips;
    copy->notMissLine = notMissLine;
    copy->notGoodObj = notGoodObj;
    copy->handleImg = handleImg;
    copy->startImg = startImg;
    copy->supplyObj = supplyObj;
    copy->stars = stars;
    copy->diamondAddScoreTxt = diamondAddScoreTxt;
    copy->bossSurplusTimesTxt = bossSurplusTimesTxt;
    copy->hpReduceTxt = hpReduceTxt;
    copy->hpTemplate = hpTemplate;
    copy->hpParent = hpParent;
    copy->hpTxt = hpTxt;
    copy->hpTxtView = hpTxtView;
    copy->hpBg = hpBg;
    copy->hpBgRightBottom = hpBgRightBottom;
    copy->roundAni = roundAni;
    copy->TextRond = TextRond;
    copy->hpGray = hpGray;
    copy->hpRed = hpRed;
    copy->hpBlue = hpBlue;
    copy->maxSize = maxSize;
    copy->zoomInTime = zoomInTime;
    copy->zoomOutTime = zoomOutTime;
    copy->delayTime = delayTime;
    copy->fadeTime = fadeTime;
    return copy;
}

}  // namespace qv::game
