#pragma once
// A question with OK and Cancel in the game's message box, for the services
// that offer the player something. The box is a window of the UI above the
// services, which registers its AskBox at start-up (core/provided.h).

#include <functional>
#include <string>

namespace qv::game {

class AskBox {
  public:
    static constexpr const char* kName = "AskBox";
    virtual ~AskBox() = default;
    // Shows the text (a localization key) in a clean box; OK runs onOk.
    virtual void Ask(const std::string& text, std::function<void()> onOk) = 0;
};

}  // namespace qv::game
