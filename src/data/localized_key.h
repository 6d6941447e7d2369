#pragma once
// The common part of the components that show the localized text of a key:
// the key, and a redraw at creation and after every language load. Each
// kind says where the text goes.

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace qv::game {

class LocalizedKey : public Component {
  public:
    std::string key;

    void ChangeKey(std::string_view newKey);

    void onCreate() override;
    void onDestroy() override;

  protected:
    // Puts the text of `key` in the current language where this kind shows it.
    virtual void show(const std::string& text) = 0;

  private:
    void redraw();
};

}  // namespace qv::game
