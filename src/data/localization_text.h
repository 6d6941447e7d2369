#pragma once
// Shows the localized text of `key` in the object's Text, and again after
// every language load.
//
//   <LocalizationText key="btn_play"/>

#include <memory>

#include "data/localized_key.h"

namespace qv::game {

class LocalizationText : public LocalizedKey {
  public:
    std::unique_ptr<Component> clone() const override;

  protected:
    void show(const std::string& text) override;
};

}  // namespace qv::game
