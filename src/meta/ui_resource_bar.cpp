/*
 * Writes the account's gem and star totals into the bar's counters, when its data is set and when
 * a resource message arrives while it listens.
 */
#include "meta/ui_resource_bar.h"

#include "core/messages.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "platform/base/message_dispatcher.h"
#include "platform/base/number_format.h"
#include "platform/canvas/text.h"
#include "platform/scene/object.h"

namespace qv::game {

// The listener's lambda holds this object's pointer, so it must leave the bus before the object is
// gone. At shutdown the game context may already have ended, and then the bus is not touched.
UIResourceBar::~UIResourceBar() {
    if (listening_ && GameContext::exists()) GlobalFunc::messageBus().removeAllOf(this);
}

void UIResourceBar::AddMessageListener() {
    GlobalFunc::addListener(
        EMessageType::UpdateResource, kFilterUI, this,
        [this](const Message& m) { OnUpdateResource(m); }, ListenerTiming::Immediate);
    listening_ = true;
    OnUpdate();  // the wallet as it stands when the home scene starts listening
}

void UIResourceBar::OnUpdateResource(const Message& message) {
    if (const int* mask = message.get<int>())
        SetData(*mask);
    else
        OnUpdate();  // no mask: only the numbers change
}

bool UIResourceBar::OnUpdate() {
    // Without an account the counters keep their last text.
    if (const Account* account = DataManager::mAccount()) {
        ShowCount("Gems", account->Gem());
        ShowCount("Stars", account->TotalStar());
    }
    return true;
}

void UIResourceBar::ShowCount(std::string_view counter, int value) {
    // "Count" is looked up inside the counter's own box, so the same child name serves both
    // counters.
    Object* box = Control(std::string(counter));
    Object* count = box ? Control("Count", box) : nullptr;
    if (Text* text = count ? count->getComponent<Text>() : nullptr) text->text = formatInt(value);
}

void UIResourceBar::ShowProfile(bool show) {
    profileShown_ = show;
    if (Object* profile = Control("Profile")) profile->setActive(show);
}

}  // namespace qv::game
