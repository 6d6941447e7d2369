#pragma once
// Hands the bottom menu its shop page: opened outside the window registry
// with its weapon and outfit pages built, resting at local x = -width/2 like
// the library. It rides on the start-up object, waits for the menu, which
// start-up makes with the common UI, then rests.

#include "platform/scene/component.h"

namespace qv::game {

class ShopTab : public Component {
  public:
    // Gives the menu the shop page; false while there is no menu yet.
    static bool RegisterPage();
    // The currency bar's "+" buttons: over a run's results or revive window
    // the shop opens as a window of its own without the menu, elsewhere the
    // menu switches to its shop page; then the currency tab is chosen.
    static void OpenCurrencyTab();

    void onStep() override;
    std::unique_ptr<Component> clone() const override;
};

void registerShopTab();

}  // namespace qv::game
