#pragma once
// The place of the device bridge on phones of the other family; it has nothing
// to offer on the desktop and nothing uses it.

#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class IOSTool : public Component {
  public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<IOSTool>(); }
};

}  // namespace qv::game
