#pragma once
// The game's facade (GlobalFunc) for the tip line and the common dialogs:
// the choose box, the debug box and the toast.

#include <functional>
#include <string>

namespace qv {
class Object;
}

namespace qv::game::GlobalFunc {

// The tip window with str (opening it); HideTips hides it.
void SetTips(const std::string& str);
void HideTips();
// The confirm dialog: title and button texts as given (already localized),
// msg a localization key. isInGame has no effect.
void ShowChooseBoxWithBlur(const std::string& title, const std::string& msg,
                           const std::string& okStr, const std::string& cancelStr,
                           std::function<void(Object*)> okEvent,
                           std::function<void(Object*)> cancelEvent, bool isInGame = false,
                           bool needShowIcon = false);
// The message box with msg as given and an OK button.
void ShowDebugBox(const std::string& msg);
void ShowToastBox(const std::string& msg);

}  // namespace qv::game::GlobalFunc
