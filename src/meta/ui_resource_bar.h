#pragma once
// The currency bar (template "ui/UIResourceBar"), made by the UI root under
// the Common canvas's "SafeArea" at start-up and shown or hidden by each
// window's style. While it listens it takes the data of "UpdateResource" on
// "UI" (none, or an int mask of the counters to show) as its new data.

#include "ui/ui_item.h"

namespace qv {
struct Message;
}

namespace qv::game {

class UIResourceBar : public UIItem {
  public:
    ~UIResourceBar() override;
    std::string PrefabName() const override { return "UIResourceBar"; }

    // Subscribes OnUpdateResource to "UpdateResource" on "UI", at once.
    void AddMessageListener();
    void OnUpdateResource(const Message& message);
    // Shows or hides the avatar widget (child "Profile").
    void ShowProfile(bool show);
    bool ProfileShown() const { return profileShown_; }

  protected:
    // Every data assignment shows the wallet as it stands.
    bool OnUpdate() override;

  private:
    void ShowCount(std::string_view counter, int value);
    bool listening_ = false;
    bool profileShown_ = true;
};

}  // namespace qv::game
