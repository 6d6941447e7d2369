#pragma once
// The receiver the notification service calls back by name, on the object
// "AndroidCallback"; it only logs. IOSCallback is its twin for the other
// phone platform and does nothing.

#include <string>

#include "core/game_context.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class AndroidCallback : public Component {
  public:
    static AndroidCallback* instance();

    void OnPushMsgClick(const std::string& eventId);
    void OnPushMsgReceive(const std::string& eventId);

    void onStart() override;
    std::unique_ptr<Component> clone() const override;

  private:
    struct Statics {
        Ref<AndroidCallback> instance;
    };
    static Statics& statics() { return GameContext::current().statics<Statics>(typeid(Statics)); }
};

class IOSCallback : public Component {
  public:
    void OnPushMsgReceiveForeground(const std::string&) {}
    void OnPushMsgClickBackground(const std::string&) {}
    std::unique_ptr<Component> clone() const override { return std::make_unique<IOSCallback>(); }
};

}  // namespace qv::game
