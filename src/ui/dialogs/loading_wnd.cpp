/*
 * Drives the loading screen from parts looked up once on opening and resolved again at each use,
 * so a missing part is skipped. Becoming active resets the percentage and the return button and
 * shows the banner; becoming inactive closes the banner. showLoadingTips picks a page once per
 * showing, and Hide clears that choice for the next. FadeHide ends in the same Hide, after fading
 * the whole window.
 */
#include "ui/dialogs/loading_wnd.h"

#include <fmt/format.h>

#include <string>

#include "data/constant_data.h"
#include "platform/anim/tweens.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "services/ads_manager.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/event_trigger_listener.h"
#include "ui/ui_gradient2.h"

namespace qv::game {
namespace {

// Lives in the game context's statics, so the rotation outlasts the window.
struct TipRotation {
    int index = 0;
};

void setActive(Object* wnd, ObjectId id, bool active) {
    if (!wnd) return;
    if (Object* o = wnd->world().get(id)) o->setActive(active);
}

ObjectId idOf(Object* o) {
    return o ? o->id() : ObjectId{};
}

}  // namespace

int& LoadingWnd::loadingTipsIndex() {
    return GameContext::current().statics<TipRotation>(typeid(TipRotation)).index;
}

bool LoadingWnd::OnOpen() {
    textTips = dialog::textOf(Control("TextTips"));
    Object* bg = Control("ColorBg");
    uig2 = idOf(bg);
    mProgress = dialog::textOf(Control("Progress"));
    Object* ret = Control("ReturnBtn");
    mReturnBtn = idOf(ret);
    mLoadingTip = idOf(Control("LoadingTips"));
    Object* normal = Control("LoadingTipsN");
    mLoadingTipN = idOf(normal);
    mLoadingYTB = idOf(Control("LoadingTipsYTB"));
    musicWava = idOf(Control("musicwave"));
    // Emptied first so that opening again does not list the pages twice.
    tips.clear();
    if (normal) {
        // The child count is only an upper bound for the numbers tried: with children "tip0",
        // "tip1" and one of another name, "tip2" is not found and two pages are kept.
        int pages = static_cast<int>(normal->children().size());
        for (int i = 0; i < pages; ++i)
            if (Object* tip = Control("tip" + std::to_string(i), normal)) tips.push_back(tip->id());
    }
    if (ret)
        EventTriggerListener::Get(*ret).onPointerClick = [this](PointerEventData&) {
            OnClickReturn();
        };
    // Made under the layer's safe area like other windows; the flag only
    // counts for the style's other effects from here on.
    mWindowStyle = mWindowStyle + (WindowStyle::InRootLayer | WindowStyle::HideResources |
                                   WindowStyle::KeepOriginal);
    return WindowBase::OnOpen();
}

void LoadingWnd::OnActive() {
    // Brought to the front at each activation, as siblings may have been added since the last one.
    if (Object* w = WndObject()) w->setAsLastSibling();
    UpdateProgress(0);
    ShowReturn(false);
    WindowBase::OnActive();
    AdsManager::ShowBanner();
}

void LoadingWnd::OnDeactive() {
    WindowBase::OnDeactive();
    AdsManager::CloseBanner();
}

Object* LoadingWnd::returnButton() const {
    return WndObject() ? WndObject()->world().get(mReturnBtn) : nullptr;
}

std::vector<Object*> LoadingWnd::tipPages() const {
    std::vector<Object*> out;
    if (Object* w = WndObject())
        for (ObjectId id : tips)
            if (Object* o = w->world().get(id)) out.push_back(o);
    return out;
}

void LoadingWnd::UpdateProgress(int value) {
    Text* t = mProgress.get();
    if (!t) return;
    // UpdateProgress(0) from OnActive thus hides the label until the first real value.
    t->object().setActive(value > 0);
    t->text = fmt::format("{}%", value);
}

void LoadingWnd::showLoadingTips(int type) {
    Object* w = WndObject();
    Object* area = w ? w->world().get(mLoadingTip) : nullptr;
    // An active area means this showing already has its tips. Further calls change nothing and do
    // not move the rotation on.
    if (!area || area->activeSelf()) return;
    if (type == kVideoSongTips) {
        setActive(w, mLoadingYTB, true);
        setActive(w, mLoadingTipN, false);
    } else {
        setActive(w, mLoadingYTB, false);
        setActive(w, mLoadingTipN, true);
        int& index = loadingTipsIndex();
        for (std::size_t i = 0; i < tips.size(); ++i)
            setActive(w, tips[i], static_cast<int>(i) == index);
        // Moved on after the page is shown: with three pages, index 2 is followed by 0. Without
        // pages it just counts up, which avoids a division by zero.
        index = tips.empty() ? index + 1 : (index + 1) % static_cast<int>(tips.size());
    }
    area->setActive(true);
}

void LoadingWnd::ShowReturn(bool show) {
    if (Object* b = returnButton()) b->setActive(show);
}

void LoadingWnd::OnClickReturn() {
    // Hidden before the load starts, so the button cannot be tapped again meanwhile.
    ShowReturn(false);
    if (Object* w = WndObject()) w->world().service<SceneManager>().loadScene(kHomeScene);
}

void LoadingWnd::UpdateText(const std::string& text) {
    dialog::setText(textTips.get(), text);
}

void LoadingWnd::Hide() {
    Object* w = WndObject();
    // Turning the area off is what lets the next showLoadingTips choose a page.
    setActive(w, mLoadingTip, false);
    setActive(w, mLoadingTipN, false);
    setActive(w, mLoadingYTB, false);
    WindowBase::Hide();
}

void LoadingWnd::Show() {
    WindowBase::Show();
}

void LoadingWnd::FadeHide() {
    Object* w = WndObject();
    // With nothing visible to fade, it hides at once and still clears the tips.
    if (!w || !w->activeSelf()) {
        Hide();
        return;
    }
    CanvasGroup& group = w->getOrAddComponent<CanvasGroup>();
    Object* bg = w->world().get(uig2);
    UIGradient2* gradient = bg ? bg->getComponent<UIGradient2>() : nullptr;
    if (gradient) gradient->Fade(ConstantData::UI_Fade_Time);
    setActive(w, musicWava, false);
    // The tween outlives this call, so it holds refs and tests them at each use.
    Ref<CanvasGroup> g(&group);
    Ref<UIGradient2> grad(gradient);
    w->world()
        .service<Tweens>()
        .to([g] { return g ? g->alpha : 0.0f; },
            [g](float a) {
                if (g) g->alpha = a;
            },
            0.0f, 1.2f * ConstantData::UI_Fade_Time)
        .setTarget(*w)
        .onComplete(lifetime(), [this, g, grad] {
            // Hidden first, so the restored look is not seen. The alpha, gradient and music wave
            // must be put back because the same window is shown again later and would otherwise
            // stay transparent.
            Hide();
            if (g) g->alpha = 1;
            if (grad) grad->Resume();
            setActive(WndObject(), musicWava, true);
        });
}

}  // namespace qv::game
