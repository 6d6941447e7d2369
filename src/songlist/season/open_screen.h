#pragma once
// Opens one of the screens that nothing in play opens yet, by class name,
// when its object starts, then removes itself: a template holding it
// ("season/gift") makes the screen reachable on its own.

#include <string>

#include "platform/scene/component.h"

namespace qv::game {

class OpenScreen : public Component {
  public:
    std::string window;  // "XmasGiftWnd", "DailyTaskWnd", ...

    // Opens the named screen; false (and logged) for a name it does not know.
    static bool Open(const std::string& name);

    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
