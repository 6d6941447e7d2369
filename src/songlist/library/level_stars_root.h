#pragma once
// A decoration that lights its stars one by one: on its object's first frame
// each star waits its own random delay (0 to 1 s) and then switches on.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"

namespace qv::game {

class LevelStarsRoot : public Component {
  public:
    static constexpr float kMaxDelay = 1;  // seconds

    // The stars: the children whose names begin with starPrefix, inactive at first.
    std::string starPrefix = "Star";
    std::vector<ObjectId> stars;

    void onStart() override;
    std::unique_ptr<Component> clone() const override;

  private:
    Routine lightAfter(ObjectId star, float delay);
};

}  // namespace qv::game
