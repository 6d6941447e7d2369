/*
 * Helpers the dialogs build on for texts, alpha, placement and clicks. The text, alpha and click
 * helpers take null and then do nothing or return a neutral value, so callers can pass on a failed
 * lookup untested.
 */
#include "ui/dialogs/dialog_support.h"

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "ui/event_trigger_listener.h"
#include "ui/sound_manager.h"
#include "ui/text_get_size.h"
#include "ui/ui_control.h"

namespace qv::game::dialog {

void playClick() {
    SoundManager::Instance().PlaySound(kClickSound);
}

Text* textOf(Object* o) {
    return o ? o->getComponentInChildren<Text>(true) : nullptr;
}

std::string textValue(const Text* t) {
    return t ? t->text : std::string();
}

void setText(Text* t, const std::string& value) {
    if (t) t->text = value;
}

void setPlainText(Text* t, const std::string& value) {
    if (!t) return;
    // Stays off on this text, so a later setText on it shows tags as plain characters too.
    t->style.richText = false;
    t->text = value;
}

float alphaOf(Object* o) {
    auto* g = o ? o->getComponent<CanvasGroup>() : nullptr;
    return g ? g->alpha : 1.0f;
}

void setAlpha(Object* o, float alpha) {
    if (o) o->getOrAddComponent<CanvasGroup>().alpha = alpha;
}

void placeAsBox(WindowStyle& style, Object* window) {
    // The style changes even without a window object; only the placement needs one.
    style = style + (WindowStyle::KeepOriginal | WindowStyle::Background);
    if (!window) return;
    glm::vec3 p = window->transform().localPosition();
    p.z = kBoxLocalZ;
    window->transform().setLocalPosition(p);
}

void onClick(Object* button, Callback handler) {
    if (!button) return;
    // Assigned, not added: binding a button again replaces its earlier handler.
    EventTriggerListener::Get(*button).onPointerClick =
        [handler = std::move(handler)](PointerEventData& e) { handler(e.pressObject()); };
}

void pressOnce(Callback& chosen, Callback& other, Object* pressed) {
    playClick();
    // Moved to a local so the function stays alive while it runs, even if it sets new callbacks on
    // the box.
    Callback callback = std::move(chosen);
    chosen = nullptr;
    other = nullptr;
    if (callback) callback(pressed);
}

void fitUnderline(Object* button, const Text* label, float margin) {
    Object* line = FindControl(button, "underLine");
    auto* rt = line ? RectTransform::find(line) : nullptr;
    if (!rt) return;
    float width = label ? label->preferredWidth() : 0;
    // A TextGetSize on the label overrides the preferred width: size 80 with margin 20 gives a
    // line of 100.
    if (label)
        if (auto* size = label->object().getComponent<TextGetSize>()) width = size->GetSize().x;
    rt->setSizeDelta({width + margin, rt->sizeDelta().y});
}

}  // namespace qv::game::dialog
