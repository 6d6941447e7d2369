#pragma once
// A stand-alone look at the currency bar and the item icon (template
// "ui/currency/preview", for the driver's `open`): the bar in each of its
// styles down the screen, reward flyers landing on the first bar's gems
// every few seconds, and an item icon of each reward kind, a turning weapon
// among them. It covers the screen on the Popup canvas and hides the real
// bar while it is open.

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object_id.h"

namespace qv::game {

class UIResourceBar;

class CurrencyPreview : public Component {
  public:
    static constexpr float kBurstEvery = 3;  // seconds between two flyer bursts
    static constexpr int kBurstGems = 25;    // gems each burst brings

    void onStart() override;
    void onStep() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void makeBars(Object& page);
    void makeIcons(Object& page);
    void burst();

    ObjectId page_;
    std::vector<std::shared_ptr<UIResourceBar>> bars_;
    float untilBurst_ = 1;
    int shownGems_ = 1200;  // the first bar's gems
};

}  // namespace qv::game
