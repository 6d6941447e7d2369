#pragma once
// Shows the localized text of `key` in the object's 3D text, and again after
// every language load.

#include <memory>

#include "data/localized_key.h"

namespace qv::game {

class LocalizationTextMesh : public LocalizedKey {
  public:
    std::unique_ptr<Component> clone() const override;

  protected:
    void show(const std::string& text) override;
};

}  // namespace qv::game
