#include "app/window_keys.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "level/hud/in_game_wnd.h"
#include "level/hud/pause_wnd.h"
#include "level/hud/revive_wnd.h"
#include "level/tutorial/in_game_tutorial_wnd.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/pointer_event_data.h"
#include "platform/canvas/selectable.h"
#include "platform/canvas/touch_reach.h"
#include "platform/host/host_input.h"
#include "platform/scene/world.h"
#include "ui/common/ui_common_return.h"
#include "ui/ui_control.h"
#include "ui/ui_root.h"
#include "ui/window_manager.h"

namespace qv {
namespace {

std::optional<UiKey> editKeyOf(std::string_view name) {
    if (name == "Backspace") return UiKey::Backspace;
    if (name == "Delete") return UiKey::Delete;
    if (name == "Return" || name == "Keypad Enter") return UiKey::Enter;
    if (name == "Left") return UiKey::Left;
    if (name == "Right") return UiKey::Right;
    if (name == "Home") return UiKey::Home;
    if (name == "End") return UiKey::End;
    return std::nullopt;
}

bool textFieldFocused(World& world) {
    Object* selected = world.service<EventSystem>().selected();
    if (!selected || !selected->activeInHierarchy()) return false;
    auto* field = selected->getComponent<InputField>();
    return field && field->isActiveAndEnabled() && field->isFocused();
}

// A button on show that a finger could tap now: nothing above it (a dialog
// that is not the active window, say) takes the touch first.
bool tappable(World& world, Object* button) {
    if (!button || button->destroyed() || !button->activeInHierarchy()) return false;
    auto* selectable = button->getComponent<Selectable>();
    if (selectable && !selectable->isInteractable()) return false;
    return touchReach(world, *button).reaches;
}

// The click a tap on `button` ends with: its listeners, sounds and all.
bool tap(World& world, Object* button) {
    Object* target = EventSystem::handlerFor<PointerClickHandler>(button);
    if (!target) return false;
    PointerEventData e(world);
    e.pointerPress = e.rawPointerPress = target->id();
    e.eligibleForClick = true;
    e.clickCount = 1;
    return EventSystem::execute<PointerClickHandler>(
        target, [&](PointerClickHandler& h) { h.onPointerClick(e); });
}

// Windows of a running level: their back buttons leave the level or give up
// a life, which no stray key should do.
bool levelWindow(const game::IWindow& window) {
    return dynamic_cast<const game::PauseWnd*>(&window) ||
           dynamic_cast<const game::ReviveWnd*>(&window) ||
           dynamic_cast<const game::InGameTutorialWnd*>(&window);
}

// The active window's own back button: an inner page's return first (the
// pre-level weapon carousel), then the window's back.
Object* ownBackButton(World& world, const game::IWindow& window) {
    static constexpr std::array<std::string_view, 3> kNames{"UICommonReturn", "BtnBack",
                                                            "ReturnBtn"};
    Object* root = window.WndObject();
    if (!root) return nullptr;
    for (std::string_view name : kNames)
        if (Object* button = game::FindControl(root, name, false); tappable(world, button))
            return button;
    return nullptr;
}

Object* pauseButton(World& world, const game::IWindow& window) {
    auto* hud = dynamic_cast<const game::InGameWnd*>(&window);
    game::InGamePanel* panel = hud ? hud->Panel() : nullptr;
    return panel ? world.get(panel->pauseBtn) : nullptr;
}

}  // namespace

void wireWindowKeys(HostInput& input, World& world) {
    input.callbacks.text = [&world](std::string_view utf8) {
        world.service<EventSystem>().textInput(std::string(utf8));
    };
    input.callbacks.editKey = [&world](const KeyEvent& key) {
        if (!key.down) return;
        if (auto ui = editKeyOf(key.name)) world.service<EventSystem>().keyDown(*ui);
    };
    input.callbacks.back = [&world] { pressBackKey(world); };
}

void followTextFocus(HostInput& input, World& world) {
    input.setTextInput(textFieldFocused(world));
}

bool pressBackKey(World& world) {
    // While the UI takes no touches (a window sliding in) no button takes the key.
    if (!world.service<EventSystem>().enabled) return false;
    if (game::UIRoot* root = game::UIRoot::Instance())
        if (game::UICommonReturn* common = root->CommonReturn())
            if (Object* button = common->SelfObject(); tappable(world, button))
                return tap(world, button);
    std::shared_ptr<game::IWindow> active = game::WindowManager::ActiveWindow();
    if (!active || levelWindow(*active)) return false;
    if (Object* back = ownBackButton(world, *active)) return tap(world, back);
    if (Object* pause = pauseButton(world, *active); tappable(world, pause))
        return tap(world, pause);
    return false;
}

}  // namespace qv
