/*
 * Runs a row of toggles as tabs. Initialize finds the group object, has bindTabs hook the toggles
 * under it, then makes one pass by hand so the looks match the starting state. From then on a
 * toggle's change arrives in onValueChanged, which repaints the whole row and, for a tab that is
 * on, moves the bar and calls the handlers with that tab's index. The index is the place in
 * mToggleList, so the list must keep the order in which bindTabs found the toggles.
 */
#include "ui/lists/ui_tab_menus.h"

#include <algorithm>

#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "ui/event_trigger_listener.h"
#include "ui/sound_manager.h"
#include "ui/ui_control.h"

namespace qv::game {
namespace {

constexpr float kScreenWidth = 1080;  // UI units

void setAlpha(Graphic* g, float alpha) {
    if (g) g->color.a = alpha;
}

// A toggle's look is whichever of these images it has, so a miss is no fault.
Image* childImage(Object& o, std::string_view name) {
    Object* c = FindControl(&o, name);
    // The search may answer with the toggle's own object, which doesn't count as a child image.
    return c && c != &o ? c->getComponent<Image>() : nullptr;
}

}  // namespace

std::vector<Ref<Toggle>> bindTabs(Object& group, CallbackOwner owner,
                                  std::function<void(bool on)> onChange) {
    std::vector<Ref<Toggle>> tabs;
    auto* toggleGroup = group.getComponent<ToggleGroup>();
    std::vector<Toggle*> found;
    group.getComponentsInChildren(found, true);
    for (Toggle* t : found) {
        if (toggleGroup) t->setGroup(toggleGroup);
        t->onValueChanged.add(owner, onChange);
        tabs.push_back(t);
        EventTriggerListener::Get(t->object()).onPointerClick = [](PointerEventData&) {
            SoundManager::Instance().PlaySound("tabClick", 0, false);
        };
    }
    return tabs;
}

bool UITabMenus::Initialize() {
    screenwidth = kScreenWidth;
    mToggleList.clear();
    Object* groupObject = Control("ToggleGroup");
    mToggleGroup = groupObject ? groupObject->getComponent<ToggleGroup>() : nullptr;
    if (ToggleGroup* g = mToggleGroup.get())
        mToggleList = bindTabs(g->object(), *this, [this](bool on) { onValueChanged(on); });
    onValueChanged(true);
    return UIMonoItem::Initialize();
}

Toggle* UITabMenus::GetToggle(int index) const {
    if (index < 0 || index >= tabCount()) return nullptr;
    return mToggleList[static_cast<std::size_t>(index)].get();
}

void UITabMenus::onValueChanged(bool on) {
    // Reports of a tab going off are dropped: the pass for the tab going on repaints every tab,
    // the old one included.
    if (!on) return;
    for (int i = 0; i < tabCount(); ++i) {
        Toggle* t = GetToggle(i);
        if (!t) continue;
        applyLook(*t, t->isOn());
        if (t->isOn() && !onToggleChange.empty()) {
            centre(*t);
            // The loop runs over a copy, so a handler that adds another one can't invalidate the
            // iteration.
            auto handlers = onToggleChange;
            for (auto& h : handlers)
                if (h) h(i, *t);
        }
    }
}

void UITabMenus::applyLook(Toggle& toggle, bool on) {
    Object& o = toggle.object();
    if (Text* text = o.getComponent<Text>()) {
        // A Text with an empty string counts as an image tab, so its two backgrounds are faded
        // instead.
        if (!text->text.empty()) {
            setAlpha(text, on ? 1 : kTextOffAlpha);
        } else {
            setAlpha(childImage(o, "ImageBg"), on ? 1 : kImageOffAlpha);
            setAlpha(childImage(o, "ImageBg1"), on ? 1 : kImageOffAlpha);
        }
    } else if (Image* bg2 = childImage(o, "ImageBg2")) {
        setAlpha(bg2, on ? 1 : kImage2OffAlpha);
    }
}

void UITabMenus::centre(Toggle& toggle) {
    ToggleGroup* g = mToggleGroup.get();
    if (!g) return;
    RectTransform& bar = RectTransform::of(g->object());
    float w = bar.rect().size.x;
    if (w <= screenwidth) return;
    RectTransform::of(toggle.object()).resolve();  // its local position is current
    float x = toggle.object().transform().localPosition().x;
    // Puts the tab at mid-screen without pulling either end of the bar inside the screen. With a
    // bar of 1600 on 1080, the range is -520 to 0: a tab at x 800 gives -260, one at 1200 would
    // give -660 and stops at -520. The width check above also keeps the lower bound below 0, as
    // clamp requires.
    float target = std::clamp(screenwidth * 0.5f - x, screenwidth - w, 0.0f);
    bar.resolve();
    float now = g->object().transform().localPosition().x;
    glm::vec2 p = bar.anchoredPosition();
    bar.setAnchoredPosition({p.x + target - now, p.y});
}

std::unique_ptr<Component> UITabMenus::clone() const {
    return std::make_unique<UITabMenus>();
}

}  // namespace qv::game
