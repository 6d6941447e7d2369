/*
 * Keeps one dim backdrop per game context and moves it directly below the highest visible window
 * that asks for one. Locate picks that window, remembers it as the last reference and ends in
 * SetVisible, which covers the active siblings below the backdrop and, for a reference that cannot
 * be the active window, holds the common items. Each covered subtree is recorded before it is
 * changed, and the record is played back before the backdrop moves, covers anew or hides. Taps go
 * to the last reference.
 */
#include "ui/backdrop/background_ext_wnd.h"

#include <algorithm>

#include "core/game_context.h"
#include "platform/anim/tweens.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "ui/backdrop/common_items_hold.h"
#include "ui/common/ui_common_return.h"
#include "ui/common_items.h"
#include "ui/event_trigger_listener.h"
#include "ui/ui_control.h"
#include "ui/ui_root.h"
#include "ui/ui_templates.h"
#include "ui/window.h"

namespace qv::game {
namespace {

// What the backdrop moved out of sight, so that it can be given back exactly:
// the previous layer of every object of a covered subtree, and the
// raycasters it switched off.
struct CoveredContent {
    // Serves only the list that Covered() returns; restoring works from the two lists below.
    ObjectId root;
    // Ids instead of pointers, because an object may be destroyed while it is covered; restoring
    // then skips it.
    std::vector<std::pair<ObjectId, int>> layers;
    std::vector<Ref<GraphicRaycaster>> raycasters;
};

struct ExtStatics {
    ObjectId mExtBackground;
    ObjectId mFaderImage;
    Ref<qv::CanvasGroup> mCavnasGroup;
    // A strong reference that stays when Locate finds no window and hides the backdrop, until
    // another window is set in its place.
    std::shared_ptr<IWindow> LastReferenceWindow;
    std::vector<CoveredContent> covered;
};

ExtStatics& ext() {
    return GameContext::current().statics<ExtStatics>(typeid(ExtStatics));
}

World& gameWorld() {
    return GameContext::current().world();
}

void recordLayers(Object& o, CoveredContent& out) {
    out.layers.emplace_back(o.id(), o.layer());
    for (Object* c : o.children()) recordLayers(*c, out);
}

// The layers are recorded before ChangeChildrenLayer overwrites them. Only raycasters that were
// enabled are noted, so one that its owner had switched off stays off after the restore.
void cover(Object& sibling, ExtStatics& s) {
    CoveredContent content;
    content.root = sibling.id();
    recordLayers(sibling, content);
    std::vector<GraphicRaycaster*> raycasters;
    sibling.getComponentsInChildren(raycasters, false);
    for (GraphicRaycaster* r : raycasters)
        if (r->enabled()) {
            r->setEnabled(false);
            content.raycasters.emplace_back(r);
        }
    ChangeChildrenLayer(sibling, kCoveredUiLayer);
    s.covered.push_back(std::move(content));
}

// A dialog's shade holds the whole screen, the common items drawn above the
// dialog layers included.
void holdCommonItems(const IWindow& reference) {
    if (reference.CanBeActiveWindow()) return;
    CommonItemsHold::Hold("the dim backdrop", reference.CanvasLayer());
}

// Gives everything the backdrop covered its layer and raycasters back.
void restoreCovered(ExtStatics& s) {
    CommonItemsHold::Release("the dim backdrop");
    World& world = gameWorld();
    for (auto& content : s.covered) {
        for (auto& [id, layer] : content.layers)
            if (Object* o = world.get(id)) o->setLayer(layer);
        for (auto& r : content.raycasters)
            if (r) r->setEnabled(true);
    }
    s.covered.clear();
}

// Covers the active siblings below the backdrop: what lies above it (the
// reference window and anything over it) is left as it is.
void coverBelow(Object& backdrop, ExtStatics& s) {
    Object* parent = backdrop.parent();
    if (!parent) return;
    int index = backdrop.siblingIndex();
    auto siblings = parent->children();
    for (int i = 0; i < static_cast<int>(siblings.size()); ++i) {
        Object* sibling = siblings[static_cast<std::size_t>(i)];
        // Only lower indices are covered: with the backdrop at index 3, the siblings 0, 1 and 2
        // are looked at, and the inactive ones among them keep their layers.
        if (i >= index) break;
        if (sibling->activeSelf()) cover(*sibling, s);
    }
}

}  // namespace

// Returns the same object as long as the world knows its id. If it was destroyed, the next call
// builds a new one and renews the fader id, the group and the click handler with it. Null when the
// template or the instance cannot be had, so callers check.
Object* BackgroundExtWnd::ExtBackground() {
    auto& s = ext();
    if (Object* o = gameWorld().get(s.mExtBackground)) return o;
    auto prefab = loadUiTemplate("BackgroundExtWnd");
    UIRoot* root = UIRoot::Instance();
    if (!prefab) return nullptr;
    Object* made = instantiateUi(*prefab, root ? root->RootLayer(ECanvasLayer::Main) : nullptr);
    if (!made) return nullptr;
    made->setName("BackgroundExtWnd");
    s.mExtBackground = made->id();
    if (Object* fader = made->find("FaderImage")) s.mFaderImage = fader->id();
    s.mCavnasGroup = &made->getOrAddComponent<qv::CanvasGroup>();
    EventTriggerListener::Get(*made).onPointerClick = [](PointerEventData& e) { OnClick(e); };
    return made;
}

qv::CanvasGroup* BackgroundExtWnd::GroupAlpha() {
    // Called for its effect: it makes the backdrop if needed, and with it the group that is read
    // next.
    ExtBackground();
    return ext().mCavnasGroup.get();
}

bool BackgroundExtWnd::Visible() {
    Object* o = ExtBackground();
    return o && o->activeSelf();
}

void BackgroundExtWnd::SetVisible(bool visible) {
    Object* o = ExtBackground();
    if (!o) return;
    auto& s = ext();
    if (visible) {
        o->setActive(true);
        if (s.mCavnasGroup) s.mCavnasGroup->alpha = 1;
        // Restoring comes before covering because the subtrees may still be covered from the last
        // call. Recording them in that state would store the covered layer as their own and miss
        // the raycasters already switched off, and neither could be given back later.
        restoreCovered(s);
        coverBelow(*o, s);
        // Has to follow restoreCovered, which releases this same hold.
        if (s.LastReferenceWindow) holdCommonItems(*s.LastReferenceWindow);
    } else {
        o->setActive(false);
        restoreCovered(s);
    }
}

std::shared_ptr<IWindow> BackgroundExtWnd::LastReferenceWindow() {
    return ext().LastReferenceWindow;
}

void BackgroundExtWnd::SetLastReferenceWindow(const std::shared_ptr<IWindow>& window) {
    ext().LastReferenceWindow = window;
}

void BackgroundExtWnd::Locate(int depth) {
    auto& s = ext();
    const auto& all = WindowManager::AllWindows();
    std::shared_ptr<IWindow> reference;
    // Later matches overwrite earlier ones, so the highest index wins: with matching windows at 1
    // and 4, depth 0 gives 4, and depth 5 gives none and hides the backdrop. A negative depth
    // counts as 0.
    for (std::size_t i = static_cast<std::size_t>(std::max(depth, 0)); i < all.size(); ++i)
        if (all[i] && all[i]->WinStyle().Contains(WindowStyle::Background) && all[i]->Visible())
            reference = all[i];

    Object* backdrop = ExtBackground();
    if (!backdrop) return;
    if (reference && reference != s.LastReferenceWindow) {
        Object* window = reference->WndObject();
        if (window && window->parent()) {
            // Whatever the backdrop covered at its old place comes back first.
            restoreCovered(s);
            backdrop->setParent(window->parent(), false);
            backdrop->setAsFirstSibling();
            // With the backdrop first, the window's index is at least 1. If the window now stands
            // at 4, the backdrop goes to 3: taking it out of place 0 moves the window down to 3,
            // and putting it in at 3 pushes the window back to 4, directly above it.
            backdrop->setSiblingIndex(std::max(0, window->siblingIndex() - 1));
            auto& rect = RectTransform::of(*backdrop);
            glm::vec3 at = rect.anchoredPosition3D();
            float windowZ = RectTransform::of(*window).anchoredPosition3D().z;
            rect.setAnchoredPosition3D({at.x, at.y, windowZ});
        }
        s.LastReferenceWindow = reference;
    }
    // Runs for an unchanged reference too, so siblings that became active since the last call are
    // covered as well.
    SetVisible(reference != nullptr);
}

void BackgroundExtWnd::OnClick(PointerEventData&) {
    // The copy keeps the window alive through its own Close, even if the stored reference is
    // replaced meanwhile.
    auto last = ext().LastReferenceWindow;
    if (last && last->WndObject() && last->CloseByClickBackground()) last->Close();
}

void BackgroundExtWnd::PlayVisiable(bool visiable, float duration, float delay) {
    // Without a duration the change is made at once and the delay is not used.
    if (duration <= 0) {
        SetVisible(visiable);
        return;
    }
    Object* o = ExtBackground();
    if (!o) return;
    qv::CanvasGroup* group = GroupAlpha();
    Ref<qv::CanvasGroup> ref(group);
    auto& tweens = gameWorld().service<Tweens>();
    auto get = [ref] { return ref ? ref->alpha : 0.0f; };
    auto set = [ref](float v) {
        if (ref) ref->alpha = v;
    };
    if (visiable) {
        SetVisible(true);
        // Set after SetVisible, which puts the alpha at 1; the fade in has to start from 0.
        if (group) group->alpha = 0;
        tweens.to(get, set, 1.0f, duration).setDelay(delay).setTarget(*o);
    } else {
        // Hiding waits for the end of the fade, so the content below stays covered until the
        // backdrop is deactivated.
        tweens.to(get, set, 0.0f, duration).setDelay(delay).setTarget(*o).onComplete([] {
            SetVisible(false);
        });
    }
}

std::shared_ptr<IWindow> BackgroundExtWnd::GetPrevRefWindow() {
    auto last = ext().LastReferenceWindow;
    if (!last) return nullptr;
    for (const auto& w : WindowManager::AllWindows())
        if (w && w != last && w->WinStyle().Contains(WindowStyle::Background) && w->Visible())
            return w;
    return nullptr;
}

// Lays the backdrop's own sprite over it on the fader image at full alpha, fades that out and then
// deactivates the fader. The backdrop's group alpha and what it covers are not touched.
void BackgroundExtWnd::FadeVisiable(float duration, float delay) {
    Object* o = ExtBackground();
    Object* fader = o ? gameWorld().get(ext().mFaderImage) : nullptr;
    if (!fader) return;
    auto* from = o->getComponent<Image>();
    auto* image = fader->getComponent<Image>();
    if (!image) return;
    if (from) image->sprite = from->sprite;
    image->color.a = 1;
    fader->setActive(true);
    Ref<Image> ref(image);
    // The callbacks hold the id and a checked reference, since the fader may be gone before the
    // tween ends.
    ObjectId faderId = fader->id();
    gameWorld()
        .service<Tweens>()
        .to([ref] { return ref ? ref->color.a : 0.0f; },
            [ref](float v) {
                if (ref) ref->color.a = v;
            },
            0.0f, duration)
        .setDelay(delay)
        .setTarget(*fader)
        .onComplete([faderId] {
            if (Object* f = gameWorld().get(faderId)) f->setActive(false);
        });
}

std::vector<ObjectId> BackgroundExtWnd::Covered() {
    std::vector<ObjectId> out;
    for (auto& c : ext().covered) out.push_back(c.root);
    return out;
}

}  // namespace qv::game
