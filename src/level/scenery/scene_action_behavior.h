#pragma once
// Alternative decorations as the direct children of one object: the first
// shows at the run's start, and each colour change of the chart moves on to
// the next one.

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object_id.h"

namespace qv::game {

class SceneActionBehavior : public Component {
  public:
    std::vector<ObjectId> children;
    int index = 0;

    void OnLevelStart();
    void OnChangeColorAction();

    void onCreate() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<SceneActionBehavior>();
    }

  private:
    void showOnly(int shown);
};

}  // namespace qv::game
