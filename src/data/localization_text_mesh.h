#pragma once
// Shows the localized text of `key` in the object's 3D text, and again after
// every language load.

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace qv::game {

class LocalizationTextMesh : public Component {
  public:
    std::string key;

    void ChangeKey(std::string_view newKey);

    void onCreate() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void redraw();
};

}  // namespace qv::game
