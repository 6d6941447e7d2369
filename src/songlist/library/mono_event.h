#pragma once
// The component on the root of a window template that forwards the object's
// creation and first frame to the window, which is a plain object and gets no
// callbacks of its own.

#include <functional>
#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class MonoEvent : public Component {
  public:
    // Each runs when set (the names of the engine's own callbacks are taken).
    std::function<void()> onAwakeCallback;
    std::function<void()> onStartCallback;

    void onCreate() override;
    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
