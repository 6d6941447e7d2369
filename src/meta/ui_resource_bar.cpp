#include "meta/ui_resource_bar.h"

#include "core/messages.h"
#include "platform/base/message_dispatcher.h"
#include "platform/scene/object.h"

namespace qv::game {

UIResourceBar::~UIResourceBar() {
    if (listening_ && GameContext::exists()) GlobalFunc::messageBus().removeAllOf(this);
}

void UIResourceBar::AddMessageListener() {
    GlobalFunc::addListener(
        EMessageType::UpdateResource, kFilterUI, this,
        [this](const Message& m) { OnUpdateResource(m); }, ListenerTiming::Immediate);
    listening_ = true;
}

void UIResourceBar::OnUpdateResource(const Message& message) {
    if (const int* mask = message.get<int>())
        SetData(*mask);
    else
        ClearData();
}

void UIResourceBar::ShowProfile(bool show) {
    profileShown_ = show;
    if (Object* profile = Control("Profile")) profile->setActive(show);
}

}  // namespace qv::game
