/*
 * Finds the text of the label below the item's own object and lets callers switch that label on or
 * off. Both go through the children, because the item's object bears the label's name itself.
 */
#include "ui/common/ui_fps.h"

#include "platform/canvas/text.h"
#include "platform/scene/object.h"
#include "ui/ui_control.h"

namespace qv::game {

bool UIFps::Initialize() {
    UIItem::Initialize();
    Object* label = Control("UIFps", true);
    // The item's own object bears the same name: the label is its child.
    if (label == SelfObject()) {
        label = nullptr;
        // Stops at the first child that yields a match; with no match, label ends null and so does
        // fpsText.
        if (Object* self = SelfObject())
            for (Object* child : self->children())
                if ((label = FindControl(child, "UIFps", true))) break;
    }
    fpsText = label ? label->getComponent<Text>() : nullptr;
    return true;
}

void UIFps::EnableMask(bool turn) {
    Object* self = SelfObject();
    if (!self) return;
    for (Object* child : self->children())
        if (Object* label = FindControl(child, "UIFps", true)) {
            label->setActive(turn);
            return;
        }
}

}  // namespace qv::game
