#pragma once
// Hands the bottom menu its settings page: how to open it (outside the
// window registry) and where it rests on screen (x 0); the menu then shows
// and hides the page itself. It rides on the start-up object and waits for
// the menu, which start-up makes with the common UI, then rests.

#include "platform/scene/component.h"

namespace qv::game {

class SettingTab : public Component {
  public:
    // Turns the menu's songs button on, which moves the settings page away.
    static void ShowSongsTab();
    // Gives the menu the settings page; false while there is no menu yet.
    static bool RegisterPage();

    void onStep() override;
    std::unique_ptr<Component> clone() const override;
};

void registerSettingTab();

}  // namespace qv::game
