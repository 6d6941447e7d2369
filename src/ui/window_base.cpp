/*
 * Carries a window through its life: the template is loaded and made under a layer, the window is
 * registered, and later shown, hidden or closed. Each of these steps reads the active window
 * before and after its change, puts the backdrops in place and only then hands the active role
 * over. Becoming active in turn places the shared bar, return button and menu by the window's
 * style and reports the page. The window object is kept as an id and looked up on each use, so
 * most methods begin by testing that it still exists.
 */
#include "ui/window_base.h"

#include <cxxabi.h>

#include <cstdlib>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/scene_loading.h"
#include "data/constant_data.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/tweens.h"
#include "platform/base/log.h"
#include "platform/base/preferences.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"
#include "ui/backdrop/background_blur_wnd.h"
#include "ui/backdrop/background_ext_wnd.h"
#include "ui/common/ui_common_return.h"
#include "ui/common_items.h"
#include "ui/ui_control.h"
#include "ui/ui_root.h"
#include "ui/ui_templates.h"
#include "ui/window_manager.h"

namespace qv::game {
namespace {

// "ShopWnd" for qv::game::ShopWnd.
std::string shortClassName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A name that cannot be demangled is used in its raw form.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Template arguments go first, since a "::" inside them would be taken for the last one:
    // a::Box<b::Item> becomes a::Box, then Box.
    if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

World& gameWorld() {
    return GameContext::current().world();
}

// Moves the active-window role when it changed between two reads.
void handOver(const std::shared_ptr<IWindow>& before, const std::shared_ptr<IWindow>& after) {
    // The old window steps down before the new one takes the role. Either may be null, when no
    // window was or is active.
    if (before == after) return;
    if (before) before->Deactive();
    if (after) after->Active();
}

}  // namespace

WindowOrderKey windowOrderKey(const IWindow& window) {
    Object* o = window.WndObject();
    Canvas* canvas = window.OwnCanvas();
    // Without an object or a canvas the window gets the default key, not one that starts with 1.
    if (!o || !canvas) return {};
    return {1, static_cast<int>(window.CanvasLayer()), canvas->sortingOrder, o->siblingIndex()};
}

WindowBase::WindowBase(const std::type_info& type, std::string_view prefabName)
    : windowClass_(type), className_(shortClassName(type)) {
    prefabName_ = prefabName.empty() ? className_ : std::string(prefabName);
}

WindowBase::~WindowBase() = default;

Object* WindowBase::WndObject() const {
    // Also null without a game context, so the lookup never reaches for a world that is not there.
    if (!mWndObject || !GameContext::exists()) return nullptr;
    return gameWorld().get(mWndObject);
}

bool WindowBase::Visible() const {
    Object* o = WndObject();
    return o && o->activeSelf();
}

Canvas* WindowBase::OwnCanvas() const {
    UIRoot* root = UIRoot::Instance();
    return root ? root->CanvasOf(CanvasLayer()) : nullptr;
}

int WindowBase::IsFirstShow() const {
    // The default of 1 makes a class with nothing stored count as not yet shown; OnActive writes
    // 0.
    return GameContext::current().preferences().getInt("show_" + className_ + "_first", 1);
}

void WindowBase::SetIsFirstShow(int value) {
    GameContext::current().preferences().setInt("show_" + className_ + "_first", value);
}

// Call only while the window object exists: the pointer is used without a test.
CanvasGroup& WindowBase::CanvasGroupOf() {
    return WndObject()->getOrAddComponent<CanvasGroup>();
}

std::shared_ptr<const Template> WindowBase::lookupTemplate() {
    // The cache belongs to the class, so a later instance of the same window finds the template
    // already loaded.
    auto& prefabs = classStatics().msWinPrefabs;
    auto it = prefabs.find(prefabName_);
    if (it == prefabs.end()) {
        // A failed load is kept too: the class does not look again.
        it = prefabs.emplace(prefabName_, loadUiTemplate(prefabName_)).first;
        GameLog::Debug("Create Prefab Name " + prefabName_);
    }
    return it->second;
}

bool WindowBase::instantiateUnder(Object* parent) {
    auto prefab = lookupTemplate();
    if (!prefab) {
        log::error("Window:{} has no template ui/{}", prefabName_, prefabName_);
        return false;
    }
    Object* made = instantiateUi(*prefab, parent);
    if (!made) return false;
    made->setName(prefabName_);
    // A window covers its layer; the main menu slides pages by their local x
    // in left-to-right terms. What the window holds reads the UI's way.
    RectTransform::of(*made).setMirror(false);
    mWndObject = made->id();
    // Reset before OnOpen runs, so that routines started in that hook carry the lifetime of the
    // new object.
    lifetime_.reset();
    return true;
}

// Opening a window that is already open makes no second object: it is moved to the front of its
// siblings, which may change the active window, and the call is logged as an error.
void WindowBase::Open() {
    if (Object* existing = WndObject()) {
        (void)existing;
        auto a = WindowManager::ActiveWindow();
        SetAsLastSibling();
        auto b = WindowManager::ActiveWindow();
        handOver(a, b);
        log::error("Window:{}The window already opened! Set exists window as last sibling.",
                   prefabName_);
        return;
    }
    UIRoot* root = UIRoot::Instance();
    Object* parent = nullptr;
    if (root)
        parent = mWindowStyle.Contains(WindowStyle::InRootLayer) ? root->RootLayer(CanvasLayer())
                                                                 : root->SafeLayer(CanvasLayer());
    if (!instantiateUnder(parent)) return;
    // The hook runs with the window object made but before this method registers the window, so
    // the active window read below is taken after whatever the hook did.
    OnOpen();

    Camera* camera = root ? root->MainUICamera() : nullptr;
    // Saved before the mask is replaced, because Close puts this value back for windows with the
    // CullingMask style.
    classStatics().mCullingMask = camera ? camera->cullingMask : 0;
    if (mWindowStyle.Contains(WindowStyle::CullingMask)) {
        log::info("LayerMask GUI : = {}", kGuiLayer);
        // A mask with one bit set: the camera draws the GUI layer alone while the window is open.
        if (camera) camera->cullingMask = 1u << kGuiLayer;
    }

    auto self = shared_from_this();
    auto a = WindowManager::ActiveWindow();
    WindowManager::Add(self);
    auto b = WindowManager::ActiveWindow();
    // The backdrops are placed after the window is registered and before the hand-over, so the
    // Active hooks run with them in place.
    if (mWindowStyle.Contains(WindowStyle::Background)) BackgroundExtWnd::Locate();
    placeBackdropsShown(true);
    handOver(a, b);
}

void WindowBase::placeBackdropsShown(bool) {
    // Three cases: BackgroundBlur asks for the blur, a window with neither style calls Locate with
    // false, and IgnoreBlur alone leaves the blur as it is.
    if (mWindowStyle.Contains(WindowStyle::BackgroundBlur))
        BackgroundBlurWnd::Locate(true, nullptr);
    else if (!mWindowStyle.Contains(WindowStyle::IgnoreBlur))
        BackgroundBlurWnd::Locate(false, nullptr);
}

void WindowBase::Close() {
    // Set before the hook so that OnClose can refuse by clearing it. A refused close returns with
    // the window still open, registered and active; a refusal in an earlier call does not carry
    // over.
    CanBeClosed_ = true;
    auto self = shared_from_this();  // the registry may hold the last reference
    OnClose();
    if (!CanBeClosed_) return;
    if (mWindowStyle.Contains(WindowStyle::CullingMask)) {
        UIRoot* root = UIRoot::Instance();
        if (Camera* camera = root ? root->MainUICamera() : nullptr)
            camera->cullingMask = classStatics().mCullingMask;
    }
    // Read while this window is still registered; otherwise handOver could not see that the role
    // moved.
    auto a = WindowManager::ActiveWindow();
    WindowManager::Remove(this);
    auto b = WindowManager::ActiveWindow();
    if (Object* o = WndObject()) {
        gameWorld().destroy(*o);
        // With the id cleared WndObject() is null, which makes the next Instance() call build a
        // new window.
        mWndObject = {};
    }
    lifetime_.reset();
    if (mWindowStyle.Contains(WindowStyle::Background)) BackgroundExtWnd::Locate();
    if (mWindowStyle.Contains(WindowStyle::BackgroundBlur))
        BackgroundBlurWnd::Locate(false, nullptr);
    handOver(a, b);
}

void WindowBase::Show() {
    // Runs on each call, even when the window is already visible and the rest is skipped.
    OnShow();
    auto a = WindowManager::ActiveWindow();
    Object* o = WndObject();
    if (!o || o->activeSelf()) return;
    auto self = shared_from_this();
    o->setActive(true);
    auto b = WindowManager::ActiveWindow();
    if (mWindowStyle.Contains(WindowStyle::Background)) BackgroundExtWnd::Locate();
    placeBackdropsShown(true);
    handOver(a, b);
}

void WindowBase::Hide() {
    Object* o = WndObject();
    if (o && o->activeSelf()) {
        // Keeps the window alive through the hooks that handOver calls.
        auto self = shared_from_this();
        auto a = WindowManager::ActiveWindow();
        o->setActive(false);
        auto b = WindowManager::ActiveWindow();
        if (mWindowStyle.Contains(WindowStyle::Background)) BackgroundExtWnd::Locate();
        if (mWindowStyle.Contains(WindowStyle::BackgroundBlur))
            BackgroundBlurWnd::Locate(false, nullptr);
        handOver(a, b);
    }
    // Comes after the hand-over, and also runs when the window was already hidden or has no
    // object.
    OnHide();
}

// Makes the window and runs OnOpen, but does not register it, place backdrops, touch the camera or
// hand over the active role. It goes under the safe layer even with the InRootLayer style.
void WindowBase::OpenWithOutSign() {
    UIRoot* root = UIRoot::Instance();
    if (!instantiateUnder(root ? root->SafeLayer(CanvasLayer()) : nullptr)) return;
    OnOpen();
}

void WindowBase::SetAsLastSibling() {
    if (Object* o = WndObject()) o->setAsLastSibling();
    // The sibling place is part of windowOrderKey, so the order has to be marked as changed.
    WindowManager::SetSortingOrderDirty();
}

void WindowBase::placeCommonItems() {
    UIRoot* root = UIRoot::Instance();
    if (!root || !root->CommonComponentExists()) return;
    Object* self = WndObject();
    Canvas* own = OwnCanvas();
    Canvas* common = root->CanvasOf(ECanvasLayer::Common);
    auto raiseCommon = [&] {
        // Puts the shared canvas one step above the window's own: order 20 gives 21.
        if (common && own) common->sortingOrder = own->sortingOrder + 1;
    };
    CurrencyBarItem* bar = root->ResourceBar();
    MainMenuItem* menu = root->MainMenu();
    // The first style that matches decides: ShowResources, then HideResources, then KeepOriginal.
    // With none of them the bar stays as the window before left it.
    if (mWindowStyle.Contains(WindowStyle::ShowResources)) {
        if (bar) {
            root->PutOnCanvas(ECanvasLayer::Common, bar->SelfObject());
            raiseCommon();
            if (bar->NeedShow()) bar->Show();
            bar->ShowProfile(!mWindowStyle.Contains(WindowStyle::HideProfile));
        }
    } else if (mWindowStyle.Contains(WindowStyle::HideResources)) {
        if (bar) bar->Hide();
    } else if (mWindowStyle.Contains(WindowStyle::KeepOriginal)) {
        if (bar) root->PutOnCanvas(ECanvasLayer::Common, bar->SelfObject());
        if (menu) root->PutOnCanvas(ECanvasLayer::Common, menu->SelfObject());
        raiseCommon();
    }

    // A window at sibling index 3 puts the return button and the menu at 4; without a window
    // object they go to 0.
    int above = self ? self->siblingIndex() + 1 : 0;
    if (UICommonReturn* back = root->CommonReturn()) {
        if (mWindowStyle.Contains(WindowStyle::Return)) {
            back->SetActive(true);
            root->PutOnCanvas(ECanvasLayer::Common, back->SelfObject());
            if (Object* o = back->SelfObject()) o->setSiblingIndex(above);
        } else {
            back->SetActive(false);
        }
    }
    if (menu) {
        if (mWindowStyle.Contains(WindowStyle::MainMenu)) {
            menu->Show();
            root->PutOnCanvas(ECanvasLayer::Common, menu->SelfObject());
            if (Object* o = menu->SelfObject()) o->setSiblingIndex(above);
        } else if (!mWindowStyle.Contains(WindowStyle::KeepOriginal)) {
            // Reached only without MainMenu and KeepOriginal; the latter leaves the menu's
            // visibility alone.
            menu->Hide();
        }
    }
}

void WindowBase::OnActive() {
    placeCommonItems();
    // Keyed by class name while the page below uses the template name, so two classes that share a
    // template each report their own first show under one page.
    if (IsFirstShow() == 1) {
        AnalyticHelper::FirstShowWndEvnet(className_);
        SetIsFirstShow(0);
    }
    AnalyticHelper::PageBegin(prefabName_);
    // Windows with "LoadingWnd" in their template name leave the last location standing.
    if (prefabName_.find("LoadingWnd") == std::string::npos)
        AnalyticHelper::SetLocaltion(prefabName_);
}

void WindowBase::OnDeactive() {
    AnalyticHelper::PageEnd(prefabName_);
}

void WindowBase::FadeShow() {
    Object* o = WndObject();
    if (!o) return;
    CanvasGroup& group = o->getOrAddComponent<CanvasGroup>();
    // A window caught halfway through a fade goes on from there: alpha 0.4 rises from 0.4, while a
    // full 1 starts again from 0.
    if (group.alpha >= 1) group.alpha = 0;
    Ref<CanvasGroup> ref(&group);
    gameWorld()
        .service<Tweens>()
        .to([ref] { return ref ? ref->alpha : 1.0f; },
            [ref](float v) {
                if (ref) ref->alpha = v;
            },
            1.0f, ConstantData::UI_Fade_Time)
        .setTarget(*o);
}

void WindowBase::FadeClose(bool needClose, std::function<void()> fadeOverFunc) {
    Object* o = WndObject();
    // Without a window object nothing is faded and fadeOverFunc is not called.
    if (!o) return;
    CanvasGroup& group = o->getOrAddComponent<CanvasGroup>();
    Ref<CanvasGroup> ref(&group);
    // Held weakly, so the running fade does not keep the window alive.
    std::weak_ptr<IWindow> weak = shared_from_this();
    gameWorld()
        .service<Tweens>()
        .to([ref] { return ref ? ref->alpha : 0.0f; },
            [ref](float v) {
                if (ref) ref->alpha = v;
            },
            0.0f, ConstantData::UI_Fade_Time)
        .setTarget(*o)
        .onComplete([weak, needClose, fadeOverFunc = std::move(fadeOverFunc)] {
            auto w = weak.lock();
            // Closes first and calls back after. The callback runs even if the window has gone
            // meanwhile or OnClose refused.
            if (w && needClose) w->Close();
            if (fadeOverFunc) fadeOverFunc();
        });
}

void WindowBase::GotoPrevWindow() {
    GameLog::Debug("PrevWindow count {0}", mPrevWindow.size());
    // The list is moved out first, so a hook run by Show can change mPrevWindow without disturbing
    // the loop.
    auto previous = std::move(mPrevWindow);
    mPrevWindow.clear();
    for (auto& w : previous) {
        if (!w) continue;
        GameLog::Debug("PrevWindow {0}", w->PrefabName());
        w->Show();
    }
    // Closing comes last, so the earlier windows are already shown when Close looks for the next
    // active one.
    Close();
}

void WindowBase::PlayOpenAnim(Object& root, std::function<void()> onFinished, float duration) {
    auto& events = gameWorld().service<EventSystem>();
    // Input is off while the window grows from 0.3 to full size. It comes back on completion,
    // before onFinished runs, and in onKill too, so that a tween killed early does not leave the
    // UI deaf.
    events.enabled = false;
    root.transform().setLocalScale(glm::vec3(0.3f));
    EventSystem* system = &events;
    gameWorld()
        .service<Tweens>()
        .localScale(root, glm::vec3(1), duration)
        .setEase(Ease::OutBack)
        .onComplete([system, onFinished = std::move(onFinished)] {
            system->enabled = true;
            if (onFinished) onFinished();
        })
        .onKill([system] { system->enabled = true; });
}

void WindowBase::PlayCloseAnim(Object&, std::function<void()> onComplete, float) {
    // Acts on the dim backdrop only if this window is the last one it refers to and no earlier one
    // is waiting for it. The base has no animation of its own, so onComplete runs at once.
    if (BackgroundExtWnd::LastReferenceWindow().get() == this &&
        !BackgroundExtWnd::GetPrevRefWindow())
        BackgroundExtWnd::PlayVisiable(false, 0, 0);
    if (onComplete) onComplete();
}

void WindowBase::PlayCustomAnim(std::string_view animName) {
    Object* o = WndObject();
    Animator* animator = o ? o->getComponent<Animator>() : nullptr;
    if (!animator) return;
    if (!animName.empty()) {
        animator->play(animName);
        return;
    }
    // An empty name plays the default state of the controller's first layer; nothing plays if that
    // index is outside the layer's states.
    const AnimatorController* controller = animator->controller();
    if (!controller || controller->layers.empty()) return;
    const AnimatorLayer& layer = controller->layers.front();
    if (layer.defaultState < 0 || layer.defaultState >= static_cast<int>(layer.states.size()))
        return;
    animator->play(layer.states[layer.defaultState].hash);
}

void WindowBase::OnClickedTimeOutQuit(Object*) {
    GlobalFunc::QuitGame(0);
}

Object* WindowBase::Control(std::string_view name, bool IncludeInactive) const {
    return RequireControl(WndObject(), name, IncludeInactive, prefabName_);
}

Object* WindowBase::Control(std::string_view name, Object* parent, bool IncludeInactive) const {
    // Even with a parent given, the search needs an open window.
    if (!WndObject()) return nullptr;
    return RequireControl(parent, name, IncludeInactive, prefabName_);
}

RoutineHandle WindowBase::StartCoroutine(Routine routine) {
    UIRoot* root = UIRoot::Instance();
    // The routine runs on the UI root, so without an enabled root it is dropped and the handle is
    // empty.
    if (!root || !root->isActiveAndEnabled()) return {};
    return gameWorld().service<Routines>().start(*root, std::move(routine), lifetime_);
}

}  // namespace qv::game
