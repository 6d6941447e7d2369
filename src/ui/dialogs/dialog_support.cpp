#include "ui/dialogs/dialog_support.h"

#include "platform/canvas/canvas_group.h"
#include "ui/sound_manager.h"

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

float alphaOf(Object* o) {
    auto* g = o ? o->getComponent<CanvasGroup>() : nullptr;
    return g ? g->alpha : 1.0f;
}

void setAlpha(Object* o, float alpha) {
    if (o) o->getOrAddComponent<CanvasGroup>().alpha = alpha;
}

}  // namespace qv::game::dialog
