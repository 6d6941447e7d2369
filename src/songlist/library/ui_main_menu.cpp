/*
 * Drives the page switch from the toggles' state: a toggle change refreshes the looks of all the
 * buttons, finds the one that is on and moves the page windows sideways to match. Pages are
 * reached through the Page callbacks, so the shop and settings windows need not be known here.
 * Initialize must run first, since it collects the toggles, measures the screen width and installs
 * the library page; SetInitData then selects the songs. The switchModel path is separate: it
 * closes and opens registered windows and leaves the toggles and mToggleType as they were.
 */
#include "songlist/library/ui_main_menu.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "data/data_manager.h"
#include "data/song_rules.h"
#include "platform/anim/tweens.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/toggle_group.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"
#include "songlist/library/level_wnd.h"
#include "ui/event_trigger_listener.h"
#include "ui/open_window.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"
#include "ui/window_manager.h"

namespace qv::game {

UIMainMenu* UIMainMenu::Current() {
    UIRoot* root = UIRoot::Instance();
    return root ? dynamic_cast<UIMainMenu*>(root->MainMenu()) : nullptr;
}

namespace {

constexpr float kFadeTime = 0.3f;  // seconds of a button's look change

void clickSound() {
    SoundManager::Instance().PlaySound("tabClick", 0, false);
}

// The songs page: the library, opened unregistered when it is missing.
UIMainMenu::Page libraryPage() {
    UIMainMenu::Page page;
    page.open = [] {
        if (!LevelWnd::Exist()) LevelWnd::Instance()->OpenWithOutSign();
        return LevelWnd::Instance()->WndObject();
    };
    page.find = [] { return LevelWnd::Exist() ? LevelWnd::Instance()->WndObject() : nullptr; };
    page.openWnd = [] { GlobalFunc::OpenWnd<LevelWnd>(); };
    // Half a width to the left: on a width of 1080 the library rests at local x -540.
    page.shownX = -0.5f;
    return page;
}

// A null window is accepted because find() returns null for a page that has not been opened; y and
// z keep their values.
void setLocalX(Object* window, float x) {
    if (!window) return;
    glm::vec3 p = window->transform().localPosition();
    p.x = x;
    window->transform().setLocalPosition(p);
}

}  // namespace

bool UIMainMenu::Initialize() {
    Object* self = SelfObject();
    if (!self) return false;
    if (UIRoot* root = UIRoot::Instance())
        if (RectTransform* rect = RectTransform::find(root->RootLayer(ECanvasLayer::SubWindow)))
            mScreenWidth = rect->size().x;
    // Every weapon and outfit is unlocked, so the shop has nothing new to flag.
    if (Object* dot = Control("shopRedPoint"))
        dot->setActive(!GlobalFunc::hasShopUnlock() && !DataManager::HasClickShopTab());
    // Toggles are numbered by child order, so the template must list songs, shop and settings in
    // that order. Children without a Toggle use up no number, and toggles past the third are
    // ignored.
    mToggleGroup = self->getComponent<ToggleGroup>();
    int index = 0;
    for (Object* child : self->children()) {
        auto* toggle = child->getComponent<Toggle>();
        if (!toggle || index >= kPages) continue;
        mToggles[static_cast<std::size_t>(index)] = toggle;
        toggle->onValueChanged.add(*self, [this](bool on) { onToggleChanged(on); });
        if (mToggleGroup) toggle->setGroup(mToggleGroup.get());
        // The handler captures its own copy of the number, since index moves on with the loop.
        int at = index++;
        EventTriggerListener::Get(*child).onPointerClick = [this, at](PointerEventData&) {
            firstTap(at);
        };
    }
    // This assignment replaces the firstTap handler the loop gave to button 0, so it has to come
    // after the loop.
    if (Toggle* songs = mToggles[0].get())
        EventTriggerListener::Get(songs->object()).onPointerClick = [this](PointerEventData&) {
            OnSongsTapped();
        };
    mPages[0] = libraryPage();
    mActivityWindow.reset();
    return UIItem::Initialize();
}

// Reports a button's first tap only: the handler then replaces itself with one that just plays the
// click, so later taps send no event.
void UIMainMenu::firstTap(int index) {
    AnalyticHelper::FireEvent(index == 1 ? Event_Type::btn_tab_shop : Event_Type::btn_tab_setting);
    if (Toggle* toggle = mToggles[static_cast<std::size_t>(index)].get())
        EventTriggerListener::Get(toggle->object()).onPointerClick = [](PointerEventData&) {
            clickSound();
        };
}

// Taps at 10.0 s and 10.3 s are 0.3 s apart, so the second scrolls the library and clears count,
// and a third tap starts a new pair. If the second comes at 11.0 s instead, count stays 1 and that
// tap becomes the first of the next pair, so one at 11.2 s completes it.
void UIMainMenu::OnSongsTapped() {
    double now = GameContext::current().clock().seconds();
    if (count == 1) {
        clickSound();
        if (now - lastTimeClick < timeInteval) {
            if (LevelWnd::Exist()) LevelWnd::Instance()->SetBackToTop(false);
            count = 0;
        }
    } else {
        count = 1;
    }
    lastTimeClick = now;
}

void UIMainMenu::SetInitData() {
    for (int i = 0; i < kPages; ++i)
        if (Toggle* toggle = mToggles[static_cast<std::size_t>(i)].get()) toggle->setIsOn(i == 0);
    // Called directly so that the songs button's look does not depend on setIsOn reporting a
    // change.
    UpdateState(0);
    // The first page change always acts, so the songs page is placed.
    SetInitToggle(0);
}

void UIMainMenu::SetToggle(int i, bool on) {
    if (i < 0 || i >= kPages) return;
    if (Toggle* toggle = mToggles[static_cast<std::size_t>(i)].get()) toggle->setIsOn(on);
}

void UIMainMenu::SetPage(int index, Page page) {
    if (index >= 0 && index < kPages) mPages[static_cast<std::size_t>(index)] = std::move(page);
}

// Reads all toggles instead of trusting isOn, because a switch changes two buttons. With none on,
// the songs page counts as shown; with several on, the highest index wins.
void UIMainMenu::onToggleChanged(bool isOn) {
    int shown = 0;
    for (int i = 0; i < kPages; ++i) {
        UpdateState(i);
        if (Toggle* toggle = mToggles[static_cast<std::size_t>(i)].get(); toggle && toggle->isOn())
            shown = i;
    }
    SetInitToggle(shown);
    // True on the call that reports another button going off while the shop button is on, which
    // means the player has just moved to the shop.
    if (shown == 1 && !isOn) {
        DataManager::SetHasClickShopTab(true);
        if (Object* dot = Control("shopRedPoint")) dot->setActive(false);
    }
}

void UIMainMenu::SetInitToggle(int page) {
    if (page < 0 || page >= kPages || static_cast<int>(mToggleType) == page) return;
    Page& shown = mPages[static_cast<std::size_t>(page)];
    // A page whose window this game does not have leaves the others in place.
    if (!shown.open) return;
    // Stored only once the page is known to have an opener, so a page handed in later through
    // SetPage can still be selected.
    mToggleType = static_cast<TOGGLETYPE>(page);
    setLocalX(shown.open(), shown.shownX * mScreenWidth);
    float away = page == static_cast<int>(TOGGLETYPE::SETTING) ? -kAway : kAway;
    for (int i = 0; i < kPages; ++i) {
        const Page& other = mPages[static_cast<std::size_t>(i)];
        // Uses find rather than open, so hiding the other pages never creates their windows.
        if (i != page && other.find) setLocalX(other.find(), away);
    }
}

// The type must be one of the three real pages, as NONE would index past mPages. The old window
// closes before the new one opens, so the active window read at the end is not the one being left.
// Holding it weakly means a window already destroyed elsewhere is simply skipped.
void UIMainMenu::switchModel(TOGGLETYPE type, const char* name) {
    GameLog::Debug("{} Model", name);
    if (std::shared_ptr<IWindow> shown = mActivityWindow.lock()) shown->Close();
    const Page& page = mPages[static_cast<std::size_t>(type)];
    if (page.openWnd) page.openWnd();
    mActivityWindow = WindowManager::ActiveWindow();
}

void UIMainMenu::UpdateShopModel() {
    switchModel(TOGGLETYPE::SHOP, "Shop");
}

void UIMainMenu::UpdateSettingModel() {
    switchModel(TOGGLETYPE::SETTING, "Setting");
}

void UIMainMenu::UpdateSongModel() {
    switchModel(TOGGLETYPE::LEVEL, "Song");
}

void UIMainMenu::StayActive(bool on) {
    if (Object* self = SelfObject()) self->setActive(on);
}

void UIMainMenu::UpdateState(int index) {
    Toggle* toggle = mToggles[static_cast<std::size_t>(index)].get();
    if (!toggle) return;
    Object& o = toggle->object();
    FadeActive(o.find("StateEnable"), toggle->isOn());
    FadeActive(o.find("StateDisabled"), !toggle->isOn());
}

// Both looks stay active and only their alpha changes, so the two cross-fade. The callbacks test
// the Ref because the object can be destroyed before the 0.3 s are over.
void UIMainMenu::FadeActive(Object* target, bool on) {
    if (!target) return;
    Ref<CanvasGroup> group(&target->getOrAddComponent<CanvasGroup>());
    auto tween =
        target->world().service<Tweens>().to([group] { return group ? group->alpha : 0.0f; },
                                             [group](float v) {
                                                 if (group) group->alpha = v;
                                             },
                                             on ? 1.0f : 0.0f, kFadeTime);
    tween.setTarget(*target);
}

}  // namespace qv::game
