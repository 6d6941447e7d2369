/*
 * Plays story pages and shows or hides tips on request, while TutorialManager decides when. The
 * two meet in isStoryShowing: ShowStroy raises it, and the end of the fade sequence or a tap
 * lowers it, which lets the manager's routine go on to the next page. Tips arrive as rows whose
 * isShow and isHide flags are set here, and whose index picks the element to use. Elements are
 * looked up in OnOpen and mostly kept as object ids, so a later use resolves the id again and
 * skips an object that is gone.
 */
#include "level/tutorial/in_game_tutorial_wnd.h"

#include <memory>

#include "core/game_log.h"
#include "core/scene_loading.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "data/song_data_manager.h"
#include "data/ui_localization.h"
#include "level/tutorial/lesson_level.h"
#include "level/tutorial/tutorial_manager.h"
#include "platform/anim/tweens.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_screen.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/object_pool.h"
#include "services/analytic_helper.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/event_trigger_listener.h"
#include "ui/loading.h"

namespace qv::game {
namespace {

// The shaded bands start this far ahead of the runner, world units along +z.
constexpr float kSeamAhead = 67.5f;
// A tip object's "Pulse" child breathes between 1 and this scale.
constexpr float kPulseScale = 1.18f;
constexpr float kPulseSeconds = 0.45f;

World& world() {
    return GameContext::current().world();
}

// A control the template lacks is stored as an empty id, which lets OnOpen carry on without it.
ObjectId idOf(Object* o) {
    return o ? o->id() : ObjectId{};
}

void setActive(World& world, ObjectId id, bool active) {
    if (Object* o = world.get(id)) o->setActive(active);
}

// A text and the object that frames it.
void showWithParent(Text* text, bool shown) {
    if (!text) return;
    text->object().setActive(shown);
    if (Object* parent = text->object().parent()) parent->setActive(shown);
}

// Where the main camera sees the point kSeamAhead ahead of the runner,
// screen pixels from the bottom left; the screen's middle without a level.
glm::vec2 seamScreenPos(World& world) {
    const glm::vec2 screen = world.service<UiScreen>().pixelSize();
    const LessonLevel* level = Lesson::Current();
    const Camera* camera = world.service<Renderer>().mainCamera();
    // The runner itself, on the road: not the camera's follow point, which
    // rides above and behind it.
    const Transform* runner = level ? level->Runner() : nullptr;
    if (!camera || !runner) {
        GameLog::Warn("the lesson's band has no runner to follow; it takes the screen's middle");
        return screen * 0.5f;
    }
    // A runner at z 100 gives the point at z 167.5, at the runner's own x and height.
    const glm::vec3 ahead = runner->position() + glm::vec3(0, 0, kSeamAhead);
    return glm::vec2(camera->worldToScreenPoint(ahead, screen));
}

}  // namespace

bool InGameTutorialWnd::OnOpen() {
    for (int i = 0; i < InGameTutorialData::kSlots; ++i)
        tipTxt[i] = dialog::textOf(Control("TutorialTxt" + std::to_string(i)));
    tipBgImg = {idOf(Control("tipBgImg")), idOf(Control("tipBgImg1"))};
    tipObj = {};
    tipParent = idOf(Control("PrefabParent"));
    Object* story = Control("StoryTxt");
    storyTxt = story ? story->getComponent<Text>() : nullptr;
    storyBg = idOf(Control("StoryBg"));
    firstSongPanel = idOf(Control("FirstSongPanel"));
    startFirstBtn = idOf(Control("StartFirstBtn"));
    skipBtn = idOf(Control("SkipBtn"));
    backBtn = idOf(Control("UICommonReturn"));
    tipObjects.clear();
    for (const char* name : kTipObjectNames)
        if (Object* tip = Control(name)) tipObjects[name] = tip->id();
    isStoryShowing = false;
    // The seam point is worked out again once per opening, when the first band is shown, and then
    // shared by both bands.
    needCalculateTipBgImgPos = true;
    storyPage_ = 0;
    // Binding resolves the ids stored above, so it has to come after the lookups.
    BindButtons();
    return WindowBase::OnOpen();
}

bool InGameTutorialWnd::OnClose() {
    // The sequence writes to this window's text and flag, so it is stopped before the window goes.
    storySeq.kill();
    return WindowBase::OnClose();
}

void InGameTutorialWnd::BindButtons() {
    World& world = game::world();
    auto bind = [&world](ObjectId id, std::function<void()> handler) {
        // A button that was not found is left unbound. The handler is assigned, not added, so
        // opening the window again does not stack a second click.
        if (Object* o = world.get(id))
            EventTriggerListener::Get(*o).onPointerClick =
                [handler = std::move(handler)](PointerEventData&) { handler(); };
    };
    bind(storyBg, [this] { OnStoryBGClick(); });
    bind(skipBtn, [this] { OnSkipClick(); });
    bind(backBtn, [this] { OnBackClick(); });
    bind(startFirstBtn, [this] { OnStartFirstClick(); });
}

// ---- story ----

float InGameTutorialWnd::StoryAlpha() const {
    return storyTxt ? dialog::alphaOf(&storyTxt->object()) : 0.0f;
}

// The picture of the text on screen fades with it.
void InGameTutorialWnd::SetStoryAlpha(float alpha) {
    if (storyTxt) dialog::setAlpha(&storyTxt->object(), alpha);
    if (Object* art = Control("StoryArt")) dialog::setAlpha(art, alpha);
}

void InGameTutorialWnd::ShowStoryPage(int page) {
    // The pictures are "Page0", "Page1"... beside the card's other parts.
    if (Object* art = Control("StoryArt"))
        for (Object* child : art->children())
            if (child->name().starts_with("Page"))
                child->setActive(child->name() == "Page" + std::to_string(page));
    if (Object* dots = Control("PageDots"))
        for (std::size_t i = 0; i < dots->children().size(); ++i)
            if (Object* lit = dots->children()[i]->find("Lit"))
                lit->setActive(static_cast<int>(i) <= page);
}

// Starts one page and returns at once; the caller waits on isStoryShowing. The flag drops when the
// sequence finishes, when the backdrop is tapped, or right here when there is no text element.
void InGameTutorialWnd::ShowStroy(const std::string& text, bool isLast) {
    GlobalFunc::ShowLoading(false);
    isStoryShowing = true;
    // StoryOver leaves the backdrop inactive at alpha 0, so both are restored for a story told
    // again. On later pages the backdrop is already active and is left alone.
    if (Object* bg = world().get(storyBg); bg && !bg->activeSelf()) {
        bg->setActive(true);
        dialog::setAlpha(bg, 1);
    }
    // After a tap the previous page's sequence is still running. Left alive, its final callback
    // would lower the flag and blank the text of the new page.
    storySeq.kill();
    if (!storyTxt) {
        GameLog::Error("the lesson window has no StoryTxt");
        // Without this the story routine would keep waiting for a page that cannot fade out.
        isStoryShowing = false;
        return;
    }
    dialog::setText(storyTxt.get(), text);
    SetStoryAlpha(0);
    // The first page shown is number 0. ShowStoryPage lights the dots up to and including the
    // page, so page 1 lights dots 0 and 1.
    ShowStoryPage(storyPage_++);
    Object& story = storyTxt->object();
    if (!story.children().empty()) story.children().front()->setActive(isLast);
    // The last text's own mark is its call to action; the tap hint would be
    // a second one beside it.
    if (Object* hint = Control("TapHint")) hint->setActive(!isLast);

    auto& tweens = world().service<Tweens>();
    auto fade = [this, &tweens](float to, float seconds) {
        return tweens
            .to([this] { return StoryAlpha(); }, [this](float v) { SetStoryAlpha(v); }, to, seconds)
            .setTarget(lifetime());
    };
    storySeq = tweens.sequence();
    storySeq.append(fade(1, kStoryFadeIn))
        .appendInterval(kStoryHold)
        .append(fade(0, kStoryFadeOut))
        .appendCallback(lifetime(), [this] {
            isStoryShowing = false;
            dialog::setText(storyTxt.get(), "");
        });
    storySeq.setTarget(lifetime());
}

// Only lowers the flag. The running fade is killed by whatever the manager calls next, ShowStroy
// for a further page or StoryOver after the last one.
void InGameTutorialWnd::OnStoryBGClick() {
    isStoryShowing = false;
}

void InGameTutorialWnd::StoryOver() {
    // The page's sequence and the fade below drive the same alpha; both at once would fight over
    // it.
    storySeq.kill();
    auto& tweens = world().service<Tweens>();
    if (storyTxt)
        tweens
            .to([this] { return StoryAlpha(); }, [this](float v) { SetStoryAlpha(v); }, 0.0f,
                kStoryFadeOut)
            .setTarget(lifetime())
            .onComplete(lifetime(), [this] { dialog::setText(storyTxt.get(), ""); });
    if (Object* bg = world().get(storyBg)) {
        // The tween keeps the id, not the pointer, and looks the backdrop up on each step. The
        // fade is tied to the backdrop through setTarget, unlike the text fade, which is tied to
        // this window's lifetime.
        const ObjectId id = bg->id();
        tweens
            .to([this, id] { return dialog::alphaOf(world().get(id)); },
                [this, id](float v) { dialog::setAlpha(world().get(id), v); }, 0.0f, kStoryBgFade)
            .setTarget(*bg)
            .onComplete(*bg, [this, id] { setActive(world(), id, false); });
    }
    GlobalFunc::ShowLoading(true);
}

// ---- timed tips ----

void InGameTutorialWnd::ShowData(InGameTutorialData& row) {
    // Set before the checks, so a row with a bad slot or type is logged once. ProcessTutorial
    // would otherwise send it again on every call until its end time.
    row.isShow = true;
    if (!row.HasSlot()) {
        GameLog::Error("a lesson tip names slot {0}; the window has slots 0 and 1", row.index);
        return;
    }
    switch (row.type) {
        case InGameTutorialDataType::Object:
            ShowTipObject(row);
            break;
        case InGameTutorialDataType::Text:
            dialog::setText(tipTxt[row.index].get(), UILocalization::Name(row.txtContentStr));
            showWithParent(tipTxt[row.index].get(), true);
            break;
        case InGameTutorialDataType::ImageBG:
            if (needCalculateTipBgImgPos) {
                tipBgImgPos = seamScreenPos(world());
                needCalculateTipBgImgPos = false;
            }
            if (Object* band = world().get(tipBgImg[row.index])) {
                band->setActive(true);
                PlaceTipBand(*band);
            }
            break;
        default:
            GameLog::Error("a lesson tip has the unknown type {0}", static_cast<int>(row.type));
    }
}

void InGameTutorialWnd::ShowTipObject(const InGameTutorialData& row) {
    World& world = game::world();
    const auto found = tipObjects.find(row.imgNameStr);
    Object* prototype = found == tipObjects.end() ? nullptr : world.get(found->second);
    Object* parent = world.get(tipParent);
    if (!prototype || !parent) {
        GameLog::Error("the lesson window has no tip object \"{0}\"", row.imgNameStr);
        return;
    }
    // The named child serves as a prototype and the tip on screen is a pooled copy. A copy may
    // have been used before, so its active state, parent, position and scale are all set anew.
    Object* tip = world.service<ObjectPool>().spawn(*prototype, WndObject());
    if (!tip) return;
    tip->setActive(true);
    tip->setParent(parent, false);
    RectTransform::of(*tip).setAnchoredPosition(row.position);
    // Slot 1 shows the tip mirrored left to right.
    tip->transform().setLocalScale(row.index == 1 ? glm::vec3(-1, 1, 1) : glm::vec3(1));
    tipObj[row.index] = tip->id();
    if (Object* pulse = tip->find("Pulse")) {
        // HideData can stop the pulse at any point between its two scales, so a reused copy has to
        // be put back to 1 before the new loop starts.
        pulse->transform().setLocalScale(glm::vec3(1));
        world.service<Tweens>()
            .localScale(*pulse, glm::vec3(kPulseScale), kPulseSeconds)
            .setLoops(-1, LoopType::Yoyo)
            .setEase(Ease::InOutSine);
    }
}

// The band's top edge lies on the seam point's height; it reaches down to
// the bottom of the screen.
void InGameTutorialWnd::PlaceTipBand(Object& band) {
    const Canvas* canvas = OwnCanvas();
    if (!canvas) return;
    const glm::vec2 size = canvas->size();
    const float screenHeight = world().service<UiScreen>().pixelSize().y;
    // Guards the division below.
    if (screenHeight <= 0) return;
    float safeBottom = 0;  // the safe area's lower anchor, a fraction of the height
    if (!canvas->object().children().empty())
        if (const RectTransform* safe = RectTransform::find(canvas->object().children().front()))
            safeBottom = safe->anchorMin().y;
    // Converts screen pixels to canvas units. With a canvas 1920 high, a screen 2400 pixels high
    // and the point at 600, the height is 480. A safe area starting at 0.05 of the height takes
    // off 96, which puts the anchored y at 384.
    const float height = size.y * tipBgImgPos.y / screenHeight;
    RectTransform& rect = RectTransform::of(band);
    rect.setSizeDelta({size.x, height});
    rect.setAnchoredPosition({0, height - safeBottom * size.y});
}

void InGameTutorialWnd::HideData(InGameTutorialData& row) {
    row.isHide = true;
    // Such a row never put anything on screen, so marking it hidden is enough.
    if (!row.HasSlot()) return;
    World& world = game::world();
    switch (row.type) {
        case InGameTutorialDataType::Object:
            if (Object* tip = world.get(tipObj[row.index])) {
                // The pulse loops without end and recycling is not destruction, so the tweens are
                // stopped before the copy goes back to the pool.
                world.service<Tweens>().kill(CallbackOwner(*tip));
                if (Object* pulse = tip->find("Pulse")) world.service<Tweens>().kill(*pulse);
                world.service<ObjectPool>().recycle(*tip);
            }
            // The pool may hand the same copy out again; a kept id would let this slot hide
            // someone else's tip.
            tipObj[row.index] = {};
            break;
        case InGameTutorialDataType::Text:
            showWithParent(tipTxt[row.index].get(), false);
            break;
        case InGameTutorialDataType::ImageBG:
            setActive(world, tipBgImg[row.index], false);
            break;
        default:
            break;
    }
}

void InGameTutorialWnd::ShowMissTips() {
    dialog::setText(tipTxt[0].get(), UILocalization::Name("Tutorial_18"));
}

// ---- leaving the lesson ----

void InGameTutorialWnd::StartFirstSong() {
    const SongData* song = SongDataManager::Instance().GetItem(kFirstSongId);
    if (!song) {
        GameLog::Error("there is no song {0} to start after the lesson", kFirstSongId);
        GlobalFunc::LoadScene("Home");
        return;
    }
    // The song to play is a copy, so changes to it do not reach the song table's entry. It has to
    // be in place before the "Game" scene loads.
    DataManager::PlaySong() = std::make_shared<SongData>(*song);
    GlobalFunc::LoadScene("Game");
}

// Starts the song directly without showing firstSongPanel. It touches no window element, which is
// why TutorialManager can call it even when the window is not open.
void InGameTutorialWnd::ShowFirstSongPanel() {
    DataManager::SetNeedTutorial(0);
    DataManager::SetFirstTutorial(0);
    DataManager::IsFirstSong() = true;
    StartFirstSong();
    AnalyticHelper::FireEvent(Event_Type::show_firstsong);
}

void InGameTutorialWnd::OnStartFirstClick() {
    dialog::playClick();
    StartFirstSong();
    const AnalyticParams type{{"type", std::string("btn_firstsong_play")}};
    AnalyticHelper::SongEvent(Event_Type::btn_firstsong_play, kFirstSongId);
    AnalyticHelper::SongEvent(Event_Type::PLAY, kFirstSongId, type);
    // The first_PLAY event is sent once: the stored mark goes from 0 to 1 with it, and later
    // clicks send only the other two.
    if (DataManager::EventFirstPlay() == 0) {
        DataManager::SetEventFirstPlay(1);
        AnalyticHelper::SongEvent(Event_Type::first_PLAY, kFirstSongId, type);
    }
}

void InGameTutorialWnd::OnSkipClick() {
    dialog::playClick();
    // The story routine runs on the manager, not on this window, so closing the window would not
    // end it.
    TutorialManager::Instance().StopStory();
    DataManager::SetNeedTutorial(0);
    DataManager::SetFirstTutorial(0);
    Close();
    GlobalFunc::LoadScene("Home");
}

// Leaves both lesson flags as they are, unlike OnSkipClick, which clears them.
void InGameTutorialWnd::OnBackClick() {
    dialog::playClick();
    TutorialManager::Instance().StopStory();
    GlobalFunc::LoadScene("Home");
}

}  // namespace qv::game
