#pragma once
// A marker the video import's templates may carry: no settings and no
// behaviour of its own.

#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class AudioFileImporter : public Component {
  public:
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
